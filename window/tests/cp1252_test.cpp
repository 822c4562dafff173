// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "cp1252.h"

// Checks the conversion between Qt's UTF-16 text and code page 1252 bytes in both directions. Qt
// Test runs a slot's _data partner first, then the slot once per row, fetching that row's text and
// bytes by column name. The last slot needs no table: it sends all 256 byte values through both
// conversions at once.
class Cp1252Test : public QObject {
    Q_OBJECT

private slots:
    void toCp1252_data();
    void toCp1252();
    void fromCp1252_data();
    void fromCp1252();
    void everyByteSurvivesTheRoundTrip();
};

void Cp1252Test::toCp1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ascii") << QStringLiteral("T122<") << QByteArray("T122<");
    // The length is given because a QByteArray built from a bare literal ends at the first NUL and
    // would be empty.
    QTest::newRow("nul") << QString(QChar(0)) << QByteArray(1, '\0');
    QTest::newRow("u umlaut") << QStringLiteral("GülDat") << QByteArray("G\xFClDat");
    QTest::newRow("sharp s") << QStringLiteral("ß") << QByteArray("\xDF");
    QTest::newRow("no-break space") << QStringLiteral("\u00A0") << QByteArray("\xA0");
    QTest::newRow("euro") << QStringLiteral("€") << QByteArray("\x80");
    QTest::newRow("S caron") << QStringLiteral("Š") << QByteArray("\x8A");
    QTest::newRow("Y diaeresis") << QStringLiteral("Ÿ") << QByteArray("\x9F");
    QTest::newRow("unassigned byte's control") << QStringLiteral("\u0081") << QByteArray("\x81");
    // Byte 0x80 is already the euro sign, so U+0080 has none left, unlike U+0081 above.
    QTest::newRow("control without a byte") << QStringLiteral("\u0080") << QByteArray("?");
    QTest::newRow("greek") << QStringLiteral("Ω") << QByteArray("?");
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200F") << QByteArray("?");
    // U+1F600 is two UTF-16 units, D83D DE00, yet must give one question mark, not two.
    QTest::newRow("emoji is one character")
        << QStringLiteral("A\U0001F600B") << QByteArray("A?B");
    // The unit after an unpaired high surrogate must not be swallowed with it: the A stays.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + u'A' << QByteArray("?A");
    QTest::newRow("lone low surrogate") << u'A' + QString(QChar(0xDE00)) << QByteArray("A?");
    QTest::newRow("high surrogate at the end") << u'A' + QString(QChar(0xD83D)) << QByteArray("A?");
}

void Cp1252Test::toCp1252()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // The leading :: is needed, as the slot of the same name hides the free function.
    QCOMPARE(QByteArray::fromStdString(::toCp1252(text)), bytes);
}

void Cp1252Test::fromCp1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("PZ = 4") << QStringLiteral("PZ = 4");
    // The literal is split after \xFC, or the f that follows would be read as a further hex digit.
    QTest::newRow("explanation heading")
        << QByteArray("Pr\xFC" "fziffer f\xFC" "r") << QStringLiteral("Prüfziffer für");
    QTest::newRow("euro") << QByteArray("\x80") << QStringLiteral("€");
    QTest::newRow("quotes") << QByteArray("\x84\x93") << QStringLiteral("„“");
    QTest::newRow("unassigned byte") << QByteArray("\x8D") << QStringLiteral("\u008D");
    QTest::newRow("y diaeresis") << QByteArray("\xFF") << QStringLiteral("ÿ");
}

void Cp1252Test::fromCp1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(::fromCp1252(bytes.toStdString()), text);
}

void Cp1252Test::everyByteSurvivesTheRoundTrip()
{
    AnsiText everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    // Only this direction can be lossless, since different characters become the same question
    // mark.
    QCOMPARE(QByteArray::fromStdString(::toCp1252(::fromCp1252(everyByte))), QByteArray::fromStdString(everyByte));
}

QTEST_APPLESS_MAIN(Cp1252Test)
#include "cp1252_test.moc"
