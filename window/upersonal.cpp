// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

#include <algorithm>

#include "cp1252.h"
#include "panummer.h"
#include "singlelinevalidator.h"
#include "ui_upersonal.h"

namespace {

// The desktop colours the layout was drawn in. The window keeps them under
// any scheme: a dark one would otherwise draw light captions on the white panels.
constexpr QColor clBtnFace(240, 240, 240);
constexpr QColor clWindowText(0, 0, 0);
constexpr QColor clWindow(255, 255, 255);
constexpr QColor clHighlight(0, 0, 128);
constexpr QColor clHighlightText(255, 255, 255);

QPalette designPalette()
{
    QPalette palette(clBtnFace); // bevels and frames shaded from the face
    palette.setColor(QPalette::Window, clBtnFace);
    palette.setColor(QPalette::WindowText, clWindowText);
    palette.setColor(QPalette::Button, clBtnFace);
    palette.setColor(QPalette::ButtonText, clWindowText);
    palette.setColor(QPalette::Base, clWindow);
    palette.setColor(QPalette::Text, clWindowText);
    palette.setColor(QPalette::Highlight, clHighlight);
    palette.setColor(QPalette::HighlightedText, clHighlightText);
    return palette;
}

// Designer forms store point sizes; this layout is drawn in pixels.
QFont verdana(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

// Qt breaks a word that does not fit the line at a cost quadratic in the
// word's length (10,000 letters take 8 ms, 100,000 half a second). A longer
// word is broken like any text where the line is full: the area shows nothing
// but whole lines of it by then, and only the blanks next to it may differ.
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

} // namespace

Tfpersonal::Tfpersonal(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Tfpersonal>())
{
    ui->setupUi(this);

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setPalette(designPalette());
    setFont(verdana(12));
    ui->P59->setFont(verdana(16));
    ui->D22->setFont(verdana(12));
    ui->P63->setFont(verdana(13));

    // Captions take the width of their text in whatever font stands in for Verdana.
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
    auto* singleLine = new SingleLineValidator(this);
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->setValidator(singleLine);

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));

    // Opening the window lands in the first field with its text selected, as Tab would.
    ui->eBKZ->setFocus(Qt::TabFocusReason);
    ui->eBKZ->selectAll();

    connect(ui->D22, &QPushButton::clicked, this, &Tfpersonal::D22Click);
}

Tfpersonal::~Tfpersonal() = default;

AnsiText Tfpersonal::getPZ(const AnsiText& text)
{
    return ::getPZ(text);
}

void Tfpersonal::D22Click()
{
    TPANummer nummer;
    nummer.BKZ = toCp1252(ui->eBKZ->text());
    nummer.AWN = toCp1252(ui->E12->text());
    nummer.GebDat = toCp1252(ui->E10->text());
    nummer.GuelDat = toCp1252(ui->E11->text());

    nummer = getAllPZ(std::move(nummer));

    ui->ePZ1->setText(fromCp1252(nummer.PZ1));
    ui->ePZ2->setText(fromCp1252(nummer.PZ2));
    ui->ePZ3->setText(fromCp1252(nummer.PZ3));
    ui->ePZ4->setText(fromCp1252(nummer.PZ4));

    QStringList lines;
    for (const AnsiText& line : getPZ1Trace(nummer.BKZ, nummer.AWN))
        lines << fromCp1252(line);
    showExplanation(*ui->Me4, lines.join(u'\n'));
}
