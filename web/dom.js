// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The document's side of dom.h. Pointers arrive as numbers into the
// WebAssembly memory; ids from C++ are UTF-8 and end in a zero,
// a field's text comes out as UTF-16 and goes in as code page 1252, each with
// its length.
mergeInto(LibraryManager.library, {
    domCallOnClick__deps: ['$getWasmTableEntry'],
    domCallOnClick: function(id, handler) {
        const callback = getWasmTableEntry(handler);
        document.getElementById(UTF8ToString(id)).addEventListener('click', () => callback());
    },

    // What a field keeps of a text that arrives in it, by the rule of every
    // window: up to the first of the characters C++ hands over
    // (singleline.h). A paste or drop with one of them is inserted cut, as
    // typing is, so that it can be undone; so is a text typed or put in by an
    // input method; a text set by a screen reader is cut where it stands. A
    // text without one the browser inserts as it stands.
    domKeepFirstLinesIn: function(id, ends, endsLength, byteOrderMark) {
        const endings = new RegExp('[' + String.fromCharCode(...HEAPU16.subarray(ends >> 1, (ends >> 1) + endsLength)) + ']');
        // Where the kept part of a text starts and ends.
        const mark = String.fromCharCode(byteOrderMark);
        // The mark is no line end, so the text need not be copied to search past it.
        const kept = text => {
            const end = text.search(endings);
            return [text[0] === mark ? 1 : 0, end < 0 ? text.length : end];
        };
        // Whether the text must be cut, and if so, its kept part inserted instead.
        const insertKept = (event, text, beforeInserting) => {
            const [start, end] = kept(text);
            if (start === 0 && end === text.length)
                return;
            beforeInserting();
            event.preventDefault();
            document.execCommand('insertText', false, text.slice(start, end));
        };
        const keepTheFirstLine = (event, data) => {
            if (event.target.tagName !== 'INPUT' || !data)
                return;
            insertKept(event, data.getData('text/plain'), () => {
                if (event.type !== 'drop')
                    return;
                // Where the text was let go, as the browser would have put it,
                // where the browser tells; elsewhere over the field's selection.
                const field = event.target;
                field.focus();
                if (typeof document.caretPositionFromPoint === 'function') {
                    const caret = document.caretPositionFromPoint(event.clientX, event.clientY);
                    if (caret && caret.offsetNode === field)
                        field.setSelectionRange(caret.offset, caret.offset);
                }
            });
        };
        const element = document.getElementById(UTF8ToString(id));
        element.addEventListener('paste', event => keepTheFirstLine(event, event.clipboardData));
        element.addEventListener('drop', event => keepTheFirstLine(event, event.dataTransfer));
        element.addEventListener('beforeinput', event => {
            if (event.target.tagName === 'INPUT' && event.data)
                insertKept(event, event.data, () => {});
        });
        element.addEventListener('input', event => {
            const field = event.target;
            if (field.tagName !== 'INPUT')
                return;
            const [start, end] = kept(field.value);
            if (start > 0 || end < field.value.length)
                field.value = field.value.slice(start, end);
        });
    },

    domFocusAndSelect: function(id) {
        const field = document.getElementById(UTF8ToString(id));
        field.focus();
        field.select();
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
    // Chromium tells a screen reader of a live region only when its text
    // changed: the same text again ends in a no-break space, which is not said.
    domAnnounce__deps: ['$utf16Decoder'],
    domAnnounce: function(id, text, length) {
        const region = document.getElementById(UTF8ToString(id));
        const said = utf16Decoder.decode(HEAPU16.subarray(text >> 1, (text >> 1) + length));
        region.textContent = region.textContent === said ? said + '\u00a0' : said;
    },
    $utf16Decoder: "new TextDecoder('utf-16le')",
});
