// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The document's side of dom.h. Pointers arrive as numbers into the
// WebAssembly memory; ids from C++ are UTF-8 and end in a zero, a field's
// text comes out and goes in as UTF-16, each with its length.
mergeInto(LibraryManager.library, {
    // Handed to page-start.js, which kept the presses made while the
    // WebAssembly was being compiled: they get their result now.
    domCallOnClick__deps: ['$getWasmTableEntry'],
    domCallOnClick: function(id, handler) {
        const callback = getWasmTableEntry(handler);
        document.getElementById(UTF8ToString(id)).dispatchEvent(new CustomEvent('runtimeclick', {detail: () => callback()}));
    },

    domTextLength: function(id) {
        return document.getElementById(UTF8ToString(id)).value.length;
    },

    // The buffer holds the text's length and its terminating zero.
    domCopyText: function(id, buffer) {
        const text = document.getElementById(UTF8ToString(id)).value;
        stringToUTF16(text, buffer, (text.length + 1) * 2);
    },

    // UTF-16 as the browser holds it, decoded natively: a million characters
    // in a millisecond or two; a NUL in the text stays.
    domSetText__deps: ['$utf16Decoder'],
    // A text area's caret at its start, as the windows leave it: Tab into
    // the explanation lands on its first line, not past its last.
    domSetText: function(id, text, length) {
        const element = document.getElementById(UTF8ToString(id));
        element.value = utf16Decoder.decode(HEAPU16.subarray(text >> 1, (text >> 1) + length));
        if (element.tagName === 'TEXTAREA')
            element.setSelectionRange(0, 0);
    },
    // Said as page-start.js says the page's own texts.
    domAnnounce__deps: ['$utf16Decoder'],
    domAnnounce: function(id, text, length) {
        const said = utf16Decoder.decode(HEAPU16.subarray(text >> 1, (text >> 1) + length));
        document.getElementById(UTF8ToString(id)).dispatchEvent(new CustomEvent('announce', {detail: said}));
    },
    $utf16Decoder: "new TextDecoder('utf-16le')",
});
