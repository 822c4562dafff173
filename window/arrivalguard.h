// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's controls, built without exceptions, cannot meet a failed allocation:
// a text that arrives in a field costs, for each character, its copies, the
// undo step Qt records and, once painted, its layout, and the explanation's
// first line holds the serial number. Before Qt takes a text, the window
// makes sure of that memory; where it is short, the text is refused. Needed
// while Qt's widgets are built without exceptions, as Qt 6 builds them:
// without it, a paste too large ends the program with std::bad_alloc under
// Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13) alike (short_of_memory).
#pragma once

#include <QClipboard>
#include <QObject>

#include <cstddef>
#include <functional>

class QLineEdit;

// Whether Qt can take a text of that many characters into a control, the
// bytes the caller needs beside it included.
bool roomForText(qsizetype characters, std::size_t besides = 0);

// Watches one field's ways in from the clipboard (Paste, Shift+Insert, the
// context menu's „Einfügen“, the middle button) and from a drop; a text that
// finds no room goes not in, and `refused` is called. A text from the
// clipboard is taken from it once, to be measured, and that text is what
// the field receives, as Qt's paste would insert it: a clipboard that
// serves one request (a password manager's, a script's) serves the field.
class ArrivalGuard : public QObject {
public:
    ArrivalGuard(QLineEdit* field, std::function<void()> refused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refuse(qsizetype characters) const;
    // Takes the clipboard's text once; where it finds room, pastes it.
    void paste(QClipboard::Mode mode) const;
    // Pastes a text taken from the clipboard, where it finds room.
    void insert(const QString& text) const;

    QLineEdit* field;
    std::function<void()> refused;
};
