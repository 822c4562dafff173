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

    // The pasted or dropped text up to its first line break, inserted as
    // typing is, so that it can be undone. A text of one line the browser
    // inserts as it stands.
    domKeepFirstLinesIn: function(id) {
        const keepTheFirstLine = (event, data) => {
            if (event.target.tagName !== 'INPUT' || !data)
                return;
            const text = data.getData('text/plain');
            const lineBreak = text.search(/[\r\n]/);
            if (lineBreak < 0)
                return;
            event.preventDefault();
            const field = event.target;
            if (event.type === 'drop') {
                // Where the text was let go, as the browser would have put it,
                // where the browser tells; elsewhere over the field's selection.
                field.focus();
                if (typeof document.caretPositionFromPoint === 'function') {
                    const caret = document.caretPositionFromPoint(event.clientX, event.clientY);
                    if (caret && caret.offsetNode === field)
                        field.setSelectionRange(caret.offset, caret.offset);
                }
            }
            document.execCommand('insertText', false, text.slice(0, lineBreak));
        };
        const element = document.getElementById(UTF8ToString(id));
        element.addEventListener('paste', event => keepTheFirstLine(event, event.clipboardData));
        element.addEventListener('drop', event => keepTheFirstLine(event, event.dataTransfer));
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

    // The browser's own windows-1252 decoder maps every byte as the table
    // in logic/ does, the five bytes Windows leaves undefined included, and
    // natively: a million characters in a millisecond or two.
    domSetText__deps: ['$cp1252Decoder'],
    domSetText: function(id, text, length) {
        document.getElementById(UTF8ToString(id)).value = cp1252Decoder.decode(HEAPU8.subarray(text, text + length));
    },
    $cp1252Decoder: "new TextDecoder('windows-1252')",
});
