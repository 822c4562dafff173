// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "fpersonal.h"

namespace {

QString announcerName()
{
    return QString::fromUtf8(form::kAnnouncement.data(), static_cast<qsizetype>(form::kAnnouncement.size()));
}

// Qt takes a plain top-level widget for a filler and a QFrame for a frame,
// the role of a top-level window. Orca then takes the innermost panel for the
// window, never finds it active, and says nothing of the controls in it.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (className == QLatin1String("Tfpersonal"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Asked by the most derived class first: a label or a text area, frames
    // too, has been answered by Qt before its QFrame is asked for.
    if (className == QLatin1String("QFrame"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String("QWidget") && widget->objectName() == announcerName())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void installWindowAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

QWidget* createAnnouncer(QWidget* window)
{
    auto* announcer = new QWidget(window);
    announcer->setObjectName(announcerName());
    announcer->setVisible(false);
    return announcer;
}

void announce(QWidget* announcer, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(announcer->window(), text);
    QAccessible::updateAccessibility(&event);
#else
    // Before Qt 6.8 there is no announcement: Orca speaks a notification
    // when it is shown, its role and its name, wherever the focus stands.
    announcer->setAccessibleName(text);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
