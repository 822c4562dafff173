// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A font or a brush of the window's own, deleted with its owner.
#pragma once

#include <windows.h>

#include <utility>

template <class Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle(handle) {}
    GdiObject(GdiObject&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    ~GdiObject()
    {
        if (handle)
            DeleteObject(handle);
    }

    Handle get() const { return handle; }

private:
    Handle handle{};
};
