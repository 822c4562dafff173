// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Opens and destroys the window under test, reads its controls and clicks D22. open has to come
// first, since the other helpers use the window pointer unchecked; close may be repeated. A window
// that never becomes active ends the whole run.
void WindowFixture::open(Tfpersonal::Computation computation)
{
    window = std::make_unique<Tfpersonal>(computation);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the window did not become active");
}

void WindowFixture::close()
{
    window.reset();
}

QString WindowFixture::text(const QString& field) const
{
    return control<QLineEdit>(field)->text();
}

void WindowFixture::click() const
{
    QTest::mouseClick(control<QPushButton>(QStringLiteral("D22")), Qt::LeftButton);
}

QStringList WindowFixture::explanation() const
{
    return control<QPlainTextEdit>(QStringLiteral("Me4"))->toPlainText().split(u'\n');
}
