// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <string_view>

#include "fieldaccessible.h"
#include "fpersonal.h"

namespace {

bool named(const QObject& object, std::string_view name)
{
    return object.objectName() == QLatin1StringView(name.data(), static_cast<qsizetype>(name.size()));
}

bool isPanel(const QObject& object)
{
    return std::ranges::any_of(form::kControls, [&object](const form::Control& control) {
        return control.kind == form::Kind::Panel && named(object, control.name);
    });
}

// Qt takes a plain top-level widget for a filler and a QFrame for a frame,
// the role of a top-level window. Orca then takes the innermost panel for the
// window, never finds it active, and says nothing of the controls in it.
// The fields' runs of text attributes: fieldaccessible.h.
QAccessibleInterface* windowOrPanel(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (named(*widget, form::kWindow.name))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (isPanel(*widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return fieldAccessible(className, object);
}

} // namespace

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void installWindowAccessibility()
{
    QAccessible::installFactory(windowOrPanel);
}

void announce(QWidget* window, const QString& text)
{
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

// Orca 43 speaks a field's selection whatever has the focus, and Qt changes
// the selections as Tab moves (the field left unselected, the next one
// selected) before it tells of the new focus: Orca would say „Text ist nicht
// mehr ausgewählt.“ and the new value, then the field with its value again.
// A field's selection is told only while the field has the focus and has
// been told as focused; what it holds then is read with the field. Seen with
// Orca 43 and Qt 6.4 (Debian 12); Orca 48 with Qt 6.8 (Debian 13) says
// neither without it, so it is built only with the Qt that comes with
// Orca 43. Goes with Qt 6.4.
QPointer<QObject> toldFocused;
// The handler installed before this one, or none for Qt's own.
QAccessible::UpdateHandler handlerBefore = nullptr;

void tellSelectionsWithTheirFocus(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus) {
        toldFocused = event->object();
    } else if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* field = qobject_cast<QLineEdit*>(event->object());
        if (field && (field != toldFocused || !field->hasFocus()))
            return;
    }
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    // Qt's own handling, which an installed handler stands in for.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellSelectionsWithTheirFocus);
}

void installSelectionFilter()
{
    // Installed again, it must not hand events on to itself.
    if (const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(tellSelectionsWithTheirFocus);
        before != tellSelectionsWithTheirFocus)
        handlerBefore = before;
}

// Before Qt 6.8 there is no announcement. Orca speaks a notification when it
// is shown, its role and its name, wherever the focus is; Qt's bridge sends
// that for an ObjectShow event. So the window gets a hidden child with the
// role of a notification, the first time it has something to say.
QAccessibleInterface* windowPanelOrNotification(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && named(*widget, form::kAnnouncement))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return windowOrPanel(className, object);
}

QWidget* notification(QWidget* window)
{
    const QString name = QString::fromLatin1(form::kAnnouncement.data(),
                                             static_cast<qsizetype>(form::kAnnouncement.size()));
    if (auto* existing = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
        return existing;
    auto* created = new QWidget(window);
    created->setObjectName(name);
    created->setVisible(false);
    return created;
}

} // namespace

void installWindowAccessibility()
{
    QAccessible::installFactory(windowPanelOrNotification);
    installSelectionFilter();
}

void announce(QWidget* window, const QString& text)
{
    QWidget* said = notification(window);
    said->setAccessibleName(text);
    QAccessibleEvent shown(said, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif
