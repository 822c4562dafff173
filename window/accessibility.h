// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader needs of the window beyond Qt's defaults: the window
// as an application's frame with its title, the panels as mere groupings,
// and the result of a click announced without the focus moving.
#pragma once

class QString;
class QWidget;

// Once, after the application object stands.
void installWindowAccessibility();

// An invisible child of the window that announce() speaks through.
QWidget* createAnnouncer(QWidget* window);
void announce(QWidget* announcer, const QString& text);
