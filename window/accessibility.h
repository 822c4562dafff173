// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader needs of the window beyond Qt's defaults: the window
// as an application's frame with its title, the panels as mere groupings,
// and a text said without the focus moving.
#pragma once

class QString;
class QWidget;

// Once, after the application object stands.
void installWindowAccessibility();

// Tells a screen reader the text, wherever the focus stands in the window;
// the same text again is said again.
void announce(QWidget* window, const QString& text);
