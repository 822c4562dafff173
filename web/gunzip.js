// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page carries gzipped, as base64 in a data block, unpacked by the
// browser in memory: a Response to read as text or bytes. No request is made.
function gunzip(base64) {
    const gzipped = new Blob([Uint8Array.from(atob(base64), c => c.charCodeAt(0))]);
    return new Response(gzipped.stream().pipeThrough(new DecompressionStream('gzip')));
}
