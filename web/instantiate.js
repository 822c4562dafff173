// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Emscripten's way to instantiate the WebAssembly oneself: from the data
// block the page carries it in (gunzip.js).
Module['instantiateWasm'] = (imports, receiveInstance) => {
    const carried = document.getElementById('webassembly');
    gunzip(carried.textContent).arrayBuffer()
        .then(bytes => WebAssembly.instantiate(bytes, imports))
        .then(({instance, module}) => receiveInstance(instance, module));
    carried.remove();
    return {};
};
