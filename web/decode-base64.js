// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly stands in the page as base64. A browser that decodes base64
// itself does it in a fraction of the time Emscripten's loop takes, and the
// page's start waits for it. Declared after Emscripten's own function of this
// name, this one is the one called.
function intArrayFromBase64(base64) {
    if (typeof Uint8Array.fromBase64 === 'function')
        return Uint8Array.fromBase64(base64);
    const decoded = atob(base64);
    const bytes = new Uint8Array(decoded.length);
    for (let i = 0; i < decoded.length; ++i)
        bytes[i] = decoded.charCodeAt(i);
    return bytes;
}
