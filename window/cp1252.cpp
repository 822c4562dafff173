// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cp1252.h"

#include "codepage1252.h"

// Passes Qt strings as UTF-16 views to the code page 1252 conversions and wraps what comes back in
// a QString.
AnsiText toCp1252(const QString& text)
{
    return utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<std::size_t>(text.size())));
}

QString fromCp1252(const AnsiText& text)
{
    const std::u16string unicode = cp1252ToUtf16(text);
    // The length goes along, so the text does not end at a NUL.
    return QString::fromUtf16(unicode.data(), static_cast<qsizetype>(unicode.size()));
}
