// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page does before its WebAssembly is there, so that it can be
// typed into as soon as it stands: the focus in the first field with its
// text selected, what a field keeps of a text that arrives in it, and every
// press of the button kept until the window's click is bound (dom.js).
// pageForm is the form's part of this, written when the page is built
// (markup.cpp).

(() => {
    // What a field keeps of a text that arrives in it, by the rule of every
    // window: up to the first character that ends a line (singleline.h). A
    // paste or drop with one of them is inserted cut, as typing is, so that
    // it can be undone; so is a text typed or put in by an input method; a
    // text set by a screen reader is cut where it stands. A text without one
    // the browser inserts as it stands.
    const endings = new RegExp('[' + pageForm.fieldTextEnds + ']');
    // Where the kept part of a text starts and ends; the mark is no line
    // end, so the text need not be copied to search past it.
    const kept = text => {
        const end = text.search(endings);
        return [text[0] === pageForm.byteOrderMark ? 1 : 0, end < 0 ? text.length : end];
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
    const fields = document.getElementById(pageForm.fields);
    fields.addEventListener('paste', event => keepTheFirstLine(event, event.clipboardData));
    fields.addEventListener('drop', event => keepTheFirstLine(event, event.dataTransfer));
    fields.addEventListener('beforeinput', event => {
        if (event.target.tagName === 'INPUT' && event.data)
            insertKept(event, event.data, () => {});
    });
    fields.addEventListener('input', event => {
        const field = event.target;
        if (field.tagName !== 'INPUT')
            return;
        const [start, end] = kept(field.value);
        if (start > 0 || end < field.value.length)
            field.value = field.value.slice(start, end);
    });

    // Opening the page lands in the first field with its text selected, as
    // Tab would; the elements stand, this script runs before the page's data
    // is read, and performance's mark tells a benchmark that it can be typed into.
    const first = document.getElementById(pageForm.firstField);
    first.focus();
    first.select();
    performance.mark('types');

    // Tells a screen reader without moving the focus: the page's own texts,
    // and the window's runtime's, which it sends as an event (dom.js).
    // Chromium tells of a live region only when its text changed: the same
    // text again ends in a no-break space, which is not said.
    const region = document.getElementById(pageForm.announcement);
    const announce = said => {
        region.textContent = region.textContent === said ? said + '\u00a0' : said;
    };
    region.addEventListener('announce', event => announce(event.detail));

    // A browser brings a focused control into view only where none of it
    // shows: zoomed so far that the window is wider or taller than the view,
    // Tab onto the button at the row's end left a strip of its edge there.
    // The whole control comes into view wherever it can; where it already
    // is, as at any zoom the window fits, nothing moves.
    document.addEventListener('focusin', event => {
        const box = event.target.getBoundingClientRect();
        const view = document.documentElement;
        if (box.left < 0 || box.top < 0 || box.right > view.clientWidth || box.bottom > view.clientHeight)
            event.target.scrollIntoView({block: 'nearest', inline: 'nearest'});
    });

    // Every press is kept until the window's runtime hands its click over
    // (dom.js); the presses so far then get their results, in order, and
    // performance's mark tells a benchmark that the button computes.
    let click = null;
    let pressed = 0;
    const button = document.getElementById(pageForm.button);
    button.addEventListener('click', () => click ? click() : ++pressed);
    button.addEventListener('runtimeclick', event => {
        click = event.detail;
        performance.mark('computes');
        for (; pressed > 0; --pressed)
            click();
    }, {once: true});

    // The window's runtime, emcc's script, which the page carries in a data
    // block after this script (gunzip.js), and with it the WebAssembly, once
    // the page is parsed and its DOMContentLoaded is over: the first
    // keystroke waits for none of it. The policy admits the script by its
    // hash, as it admits this one.
    document.addEventListener('DOMContentLoaded', () => setTimeout(() => {
        // A browser without WebAssembly (switched off, or never had it):
        // every press says so where the explanation goes, with no digits.
        if (typeof WebAssembly !== 'object') {
            click = () => {
                for (const id of pageForm.checkDigitFields)
                    document.getElementById(id).value = '';
                const explanation = document.getElementById(pageForm.explanation);
                explanation.value = pageForm.needsWebAssembly;
                explanation.setSelectionRange(0, 0);
                announce(pageForm.needsWebAssembly);
            };
            for (; pressed > 0; --pressed)
                click();
            return;
        }
        const carried = document.getElementById('runtime');
        gunzip(carried.textContent).text().then(text => {
            const runtime = document.createElement('script');
            runtime.textContent = text;
            document.body.append(runtime);
        });
        carried.remove();
    }), {once: true});
})();
