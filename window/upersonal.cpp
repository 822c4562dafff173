#include "upersonal.h"

#include <QLabel>
#include <QScreen>
#include <QStyle>

#include "cp1252.h"
#include "panummer.h"
#include "ui_upersonal.h"

namespace {

// Designer forms store point sizes; this layout is drawn in pixels.
QFont verdana(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

Tfpersonal::Tfpersonal(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Tfpersonal>())
{
    ui->setupUi(this);

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(verdana(12));
    ui->P59->setFont(verdana(16));
    ui->D22->setFont(verdana(12));
    ui->P63->setFont(verdana(13));

    // Captions take the width of their text in whatever font stands in for Verdana.
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();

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

    // One replacement instead of thirteen appends: the area is laid out once,
    // which matters when the serial number runs to a million characters.
    QStringList explanation;
    for (const AnsiText& line : getPZ1Trace(nummer.BKZ, nummer.AWN))
        explanation << fromCp1252(line);
    ui->Me4->setPlainText(explanation.join(u'\n'));
}
