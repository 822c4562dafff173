// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader reads of a field: Qt's own answers, but for the runs
// of text attributes. Qt reports a field's runs as empty, one at each
// offset; Orca 43 joins them into one that ends before the last character,
// and of „00129“ says „0012“. A field has no attributes: its one run is its
// whole text. Seen with Qt 6.4 and Orca 43 (Debian 12); goes once Qt's own
// interface reports a field's text as one run in the oldest Qt built with.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory: the interface of each QLineEdit.
QAccessibleInterface* fieldAccessible(const QString& className, QObject* object);
