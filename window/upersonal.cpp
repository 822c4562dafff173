// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include <QApplication>
#include <QFrame>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QImageReader>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <string_view>

#include "accessibility.h"
#include "arrivalguard.h"
#include "d22click.h"
#include "errors.h"
#include "panummer.h"
#include "placement.h"
#include "singlelinevalidator.h"

namespace {

// Selected text as the desktop the layout was drawn on showed it.
constexpr QColor clHighlight(0, 0, 128);
constexpr QColor clHighlightText(255, 255, 255);

QColor qColour(form::Colour colour)
{
    return {colour.red, colour.green, colour.blue};
}

// The desktop colours the layout was drawn in. The window keeps them under
// any scheme: a dark one would otherwise draw light captions on the white panels.
QPalette designPalette()
{
    const QColor face = qColour(form::clBtnFace);
    const QColor text = qColour(form::clWindowText);
    QPalette palette(face); // bevels and frames shaded from the face
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, qColour(form::clWindow));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, clHighlight);
    palette.setColor(QPalette::HighlightedText, clHighlightText);
    return palette;
}

// Qt breaks a word that does not fit the line at a cost quadratic in the
// word's length (docs/linux.md). A longer word is broken like any text where
// the line is full: the area shows nothing but whole lines of it by then, and
// only the blanks next to it may differ.
constexpr qsizetype kLongestWordBrokenAtBoundaries = 10'000;

// Blanks are where Qt may always break a line, so the longest run without one
// bounds what its layout has to try.
qsizetype longestRunWithoutBlank(const QString& text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = (c == u' ' || c == u'\n') ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// One replacement instead of thirteen appends: the area is laid out once,
// which matters when the serial number runs to a million characters.
void showExplanation(QPlainTextEdit& area, const QString& explanation)
{
    area.clear(); // so the old text is not laid out again in the new wrap mode
    area.setWordWrapMode(longestRunWithoutBlank(explanation) <= kLongestWordBrokenAtBoundaries
                             ? QTextOption::WrapAtWordBoundaryOrAnywhere
                             : QTextOption::WrapAnywhere);
    area.setPlainText(explanation);
}

// Qt's texts are UTF-16, as the click takes and gives them.
std::u16string_view utf16(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString fromUtf16(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Verdana where the system has it, else the font that stands in for it,
// looked up once. Asked for a family it does not have, Qt searches
// fontconfig's fallbacks for it afresh at every size, which the start pays for.
QString fontFamily()
{
    static const QString family = [] {
        const QString verdana = fromUtf8(form::kFontFamily);
        return QFontDatabase::families().contains(verdana, Qt::CaseInsensitive) ? verdana
                                                                                 : fromUtf8(form::kFallbackFontFamily);
    }();
    return family;
}

// The PNG read as a PNG: QIcon's own reading of a file asks every image
// plugin whether it reads the format, loading each, JPEG's and SVG's too.
QIcon programIcon()
{
    QImageReader reader(QStringLiteral(":/icons/personalausweisnummer.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return {QPixmap::fromImage(reader.read())};
}

QFont verdana(form::FontRole role)
{
    QFont font(fontFamily());
    font.setPixelSize(form::font(role).pixels);
    return font;
}

// Only the roles a control was drawn with; the rest it takes from its parent.
QPalette controlPalette(const form::Control& control)
{
    const QColor fill = qColour(control.colour);
    const QColor text = qColour(form::font(control.font).colour);
    QPalette palette;
    switch (control.kind) {
    case form::Kind::Panel:
        palette.setColor(QPalette::Window, fill);
        palette.setColor(QPalette::WindowText, text);
        break;
    case form::Kind::Label:
        palette.setColor(QPalette::WindowText, text);
        break;
    case form::Kind::Button:
        palette.setColor(QPalette::Button, fill);
        palette.setColor(QPalette::ButtonText, text);
        break;
    case form::Kind::Field:
    case form::Kind::TextArea:
        palette.setColor(QPalette::Base, fill);
        palette.setColor(QPalette::Text, text);
        break;
    }
    return palette;
}

// The size QLabel's size hint gives a caption that neither wraps nor has a
// margin or indent, from one layout of its text: adjustSize lays it out three times.
QSize captionSize(const QWidget& label, const QString& text)
{
    constexpr int unbounded = 2000;
    return label.fontMetrics().boundingRect(0, 0, unbounded, unbounded, Qt::AlignLeft, text).size();
}

QWidget* createControl(const form::Control& control, QWidget* parent)
{
    const QString text = fromUtf8(control.text);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case form::Kind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameShape(QFrame::NoFrame);
        panel->setAutoFillBackground(true);
        widget = panel;
        break;
    }
    case form::Kind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        widget = label;
        break;
    }
    case form::Kind::Field: {
        auto* field = new QLineEdit(parent);
        field->setMaxLength(std::numeric_limits<int>::max());
        widget = field;
        break;
    }
    case form::Kind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(true);
        widget = button;
        break;
    }
    case form::Kind::TextArea: {
        auto* area = new QPlainTextEdit(parent);
        area->setFrameShape(QFrame::NoFrame);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setTabChangesFocus(true);
        area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        widget = area;
        break;
    }
    }
    widget->setObjectName(fromUtf8(control.name));
    widget->setGeometry(control.left, control.top, control.width, control.height);
    widget->setPalette(controlPalette(control));
    widget->setFont(verdana(control.font));
    widget->setAccessibleName(fromUtf8(control.accessibleName));
    widget->setAccessibleDescription(fromUtf8(control.accessibleDescription));
    // Captions take the width of their text in whatever font stands in for Verdana.
    if (control.kind == form::Kind::Label)
        widget->resize(captionSize(*widget, text));
    // A field lays its text out again whenever its font changes, so the text comes last.
    if (control.kind == form::Kind::Field)
        static_cast<QLineEdit*>(widget)->setText(text);
    return widget;
}

// The click's steps on the window's widgets.
class WidgetClick final : public form::ClickControls {
public:
    WidgetClick(QWidget& window, const std::array<QWidget*, form::kControlCount>& controls)
        : window(window), controls(controls)
    {
    }

    std::size_t textLength(std::size_t field) override
    {
        return static_cast<std::size_t>(lineEdit(field).text().size());
    }
    // The explanation's first line holds the serial number, for Qt to lay out.
    bool roomFor(std::size_t bytes) override
    {
        const std::size_t serial = textLength(form::indexOf("eBKZ")) + textLength(form::indexOf("E12"));
        return roomForText(static_cast<qsizetype>(serial), bytes);
    }
    std::u16string text(std::size_t field) override { return std::u16string(utf16(lineEdit(field).text())); }
    void setText(std::size_t field, std::u16string_view text) override { lineEdit(field).setText(fromUtf16(text)); }
    void setExplanation(const std::vector<std::u16string>& lines) override
    {
        showExplanation(*static_cast<QPlainTextEdit*>(controls[form::indexOf("Me4")]),
                        fromUtf16(joinLines(lines, u"\n")));
    }
    void announce(std::u16string_view text) override { ::announce(&window, fromUtf16(text)); }

private:
    QLineEdit& lineEdit(std::size_t field) const { return *static_cast<QLineEdit*>(controls[field]); }

    QWidget& window;
    const std::array<QWidget*, form::kControlCount>& controls;
};

} // namespace

Tfpersonal::Tfpersonal(Computation computation, QWidget* parent)
    : QWidget(parent)
    , computation(computation)
{
    setObjectName(fromUtf8(form::kWindow.name));
    setWindowTitle(fromUtf8(form::kWindow.caption));
    setWindowIcon(programIcon());
    setFixedSize(form::kWindow.width, form::kWindow.height);
    setProperty("helpContext", form::kWindow.helpContext);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setPalette(designPalette());
    setFont(verdana(form::kWindow.font));

    for (std::size_t i = 0; i < form::kControlCount; ++i) {
        const form::Control& control = form::kControls[i];
        const std::size_t holder = form::parentIndex(control);
        controls[i] = createControl(control, holder < i ? controls[holder] : this);
        if (auto* field = qobject_cast<QLineEdit*>(controls[i])) {
            field->setValidator(new SingleLineValidator(field));
            new ArrivalGuard(field, [this] { showError(fromUtf16(kOutOfMemoryMessage)); });
        }
    }
    for (std::size_t i = 1; i < form::kTabChain.size(); ++i)
        setTabOrder(controls[form::kTabChain[i - 1]], controls[form::kTabChain[i]]);

    placeOnScreen(false);

    // Opening the window lands in the first field with its text selected, as Tab would.
    field(form::indexOf("eBKZ"))->setFocus(Qt::TabFocusReason);
    field(form::indexOf("eBKZ"))->selectAll();

    connect(static_cast<QPushButton*>(controls[form::indexOf("D22")]), &QPushButton::clicked,
            this, &Tfpersonal::D22Click);
}

QLineEdit* Tfpersonal::field(std::size_t index) const
{
    return static_cast<QLineEdit*>(controls[index]);
}

// Centred in the screen's free area where the window fits. Where it does
// not, the shared rule places its frame, whose size the window manager
// tells only once the window is on the screen (moveEvent).
void Tfpersonal::placeOnScreen(bool onlyWhereItDoesNotFit)
{
    const QRect area = screen()->availableGeometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize outer = size().grownBy(frame);
    const bool fits = outer.width() <= area.width() && outer.height() <= area.height();
    if (fits && !onlyWhereItDoesNotFit) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), area));
    } else if (!fits) {
        const Place place =
            placeWindow({area.x(), area.y(), area.width(), area.height()}, outer.width(), outer.height());
        move(place.left, place.top); // a window's position is its frame's
    }
}

void Tfpersonal::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!placedInItsFrame && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        placedInItsFrame = true;
        placeOnScreen(true);
    }
}

// Shift+F10 opens the context menu where the focus is, as the Menu key does
// and as every desktop and browser honours it; Qt's X11 platform knows only
// the Menu key. A key the focused control leaves unused comes to its window.
void Tfpersonal::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier && windowHandle()) {
        // The Menu key's way: the window hands it to the focused control, at its cursor.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint(), event->modifiers());
        QCoreApplication::sendEvent(windowHandle(), &menu);
        return;
    }
    QWidget::keyPressEvent(event);
}

AnsiText Tfpersonal::getPZ(const AnsiText& text)
{
    return ::getPZ(text);
}

// An error is shown here, in German, and the window goes on: Qt's own
// frames, built without exceptions, must never see one.
void Tfpersonal::D22Click()
{
    try {
        WidgetClick widgets(*this, controls);
        if (!form::D22Click(widgets, computation))
            throw std::bad_alloc();
    } catch (...) {
        showError(fromUtf16(currentErrorMessage()));
    }
}

void Tfpersonal::showError(const QString& message)
{
    // Said before the box opens, which waits until it is closed; as a click's result is.
    announce(this, message);
    QMessageBox::critical(this, QApplication::applicationDisplayName(), message);
}
