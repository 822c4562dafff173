// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader reads of a field: Qt's own answers, but for the runs
// of text attributes and for a value set. Qt reports a field's runs as
// empty, one at each offset; Orca 43 joins them into one that ends before
// the last character, and of „00129“ says „0012“ (Orca 48 does not). A field
// has no attributes: its one run is its whole text. Qt sets a value past the
// field's rule; here it arrives as a replaced text does. Both seen with
// Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13); goes once toolkit_test finds
// neither in the oldest Qt built with.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory: the interface of each QLineEdit.
QAccessibleInterface* fieldAccessible(const QString& className, QObject* object);
