// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panummer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

// Letters, digits and fillers as on a card, so no byte class is favoured.
std::string cardLikeText(std::size_t length)
{
    static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ<";
    std::mt19937 engine(42);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string text(length, '\0');
    for (char& c : text)
        c = kAlphabet[pick(engine)];
    return text;
}

void BM_getPZ(benchmark::State& state)
{
    const std::string text = cardLikeText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(getPZ(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_getPZ)->Arg(24)->Arg(1 << 10)->Arg(1 << 20)->Arg(64 << 20);

// Everything one press of the button computes, on the default texts.
void BM_click(benchmark::State& state)
{
    const TPANummer defaults{"T122", "00129", "640812", "171031"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(getAllPZ(defaults));
        benchmark::DoNotOptimize(getPZ1Trace(defaults.BKZ, defaults.AWN));
    }
}
BENCHMARK(BM_click);

} // namespace

BENCHMARK_MAIN();
