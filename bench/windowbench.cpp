// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One click with a very long serial number, until the window has repainted.
// Run on any platform plugin, e.g. QT_QPA_PLATFORM=offscreen pzwindowbench
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include "application.h"
#include "upersonal.h"

namespace {

void clickWith(benchmark::State& state, const QString& serial)
{
    Tfpersonal fpersonal;
    fpersonal.show();
    if (!QTest::qWaitForWindowExposed(&fpersonal)) {
        state.SkipWithError("window not exposed");
        return;
    }
    fpersonal.findChild<QLineEdit*>("eBKZ")->setText(serial);
    fpersonal.repaint(); // the field's own layout is typing, not the click
    auto* button = fpersonal.findChild<QPushButton*>("D22");
    for (auto _ : state) {
        button->click();
        fpersonal.repaint();
    }
}

// One word, broken where the line is full.
void BM_clickMillionLetters(benchmark::State& state)
{
    clickWith(state, QString(1'000'000, u'T'));
}
BENCHMARK(BM_clickMillionLetters)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The longest word that is still broken only where it does not fit; Qt's
// cost for it grows with the square of its length.
void BM_clickLongestWordBrokenAtBoundaries(benchmark::State& state)
{
    clickWith(state, QString(10'000, u'T'));
}
BENCHMARK(BM_clickLongestWordBrokenAtBoundaries)->Unit(benchmark::kMillisecond)->UseRealTime();

// Words of five: the heading wraps into some ten thousand lines.
void BM_clickMillionWithBlanks(benchmark::State& state)
{
    clickWith(state, QStringLiteral("T122 ").repeated(200'000));
}
BENCHMARK(BM_clickMillionWithBlanks)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_clickDefaults(benchmark::State& state)
{
    clickWith(state, QStringLiteral("T122"));
}
BENCHMARK(BM_clickDefaults)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
