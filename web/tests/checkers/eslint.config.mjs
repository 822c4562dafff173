// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ESLint over the page's own scripts: ESLint's recommended rules, every
// finding an error. The scripts are one program once the page is sealed
// (seal-page): each knows the names the others and Emscripten give it.
import js from "@eslint/js";
import globals from "globals";

export default [
    js.configs.recommended,
    {
        languageOptions: {
            ecmaVersion: 2022,
            sourceType: "script",
            globals: {...globals.browser},
        },
        linterOptions: {reportUnusedDisableDirectives: "error"},
        rules: {
            "no-var": "error",
            "prefer-const": "error",
            eqeqeq: "error",
        },
    },
    // Before the page's own start: the form's part, written when the page is built.
    {files: ["web/page-start.js"], languageOptions: {globals: {pageForm: "readonly", gunzip: "readonly"}}},
    // Defined here, for page-start.js and instantiate.js.
    {files: ["web/gunzip.js"], rules: {"no-unused-vars": ["error", {varsIgnorePattern: "^gunzip$"}]}},
    // Emscripten's pre-js and JS library, with the names its runtime gives them.
    {files: ["web/instantiate.js"], languageOptions: {globals: {Module: "writable", gunzip: "readonly"}}},
    {
        files: ["web/dom.js"],
        languageOptions: {
            globals: {
                mergeInto: "readonly", LibraryManager: "readonly", getWasmTableEntry: "readonly",
                UTF8ToString: "readonly", stringToUTF16: "readonly", utf16Decoder: "readonly", HEAPU16: "readonly",
            },
        },
    },
];
