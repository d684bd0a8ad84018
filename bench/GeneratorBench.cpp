// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Arguments: algorithm, columns, rows, openings.
GeneratorSettings SettingsOf(const benchmark::State &state)
{
    GeneratorSettings settings;
    settings.Algorithm = static_cast<MazeAlgorithm>(state.range(0));
    settings.SizeX = static_cast<std::int32_t>(state.range(1));
    settings.SizeY = static_cast<std::int32_t>(state.range(2));
    settings.Openings = static_cast<std::int32_t>(state.range(3));
    return settings;
}

// Into a grid that already has the size: the generator's own work. Every run gets another
// seed, as a user pressing "generate" again would.
void Generate(benchmark::State &state)
{
    GeneratorSettings settings = SettingsOf(state);
    MazeGrid grid;
    for (auto _ : state) {
        if (!GenerateMaze(grid, settings))
            state.SkipWithError("settings refused");
        ++settings.Seed;
        benchmark::DoNotOptimize(grid.MazeCells.Row(0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * settings.SizeX * settings.SizeY);
}

// Into the start-up grid, as the first maze of a size is: the resize and its fresh memory count too.
void GenerateFresh(benchmark::State &state)
{
    GeneratorSettings settings = SettingsOf(state);
    for (auto _ : state) {
        MazeGrid grid;
        if (!GenerateMaze(grid, settings))
            state.SkipWithError("settings refused");
        ++settings.Seed;
        benchmark::DoNotOptimize(grid.MazeCells.Row(0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * settings.SizeX * settings.SizeY);
}

void Sizes(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"algorithm", "x", "y", "openings"});
    for (const MazeAlgorithm algorithm : {MazeAlgorithm::DepthFirst, MazeAlgorithm::Prim, MazeAlgorithm::Division}) {
        const auto a = static_cast<std::int64_t>(algorithm);
        bench->Args({a, MaxSearchX + 1, MaxSearchY + 1, 0});
        bench->Args({a, 4096, 4096, 0});
        bench->Args({a, 4096, 4096, 30});
    }
}
BENCHMARK(Generate)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void LargestSize(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"algorithm", "x", "y", "openings"});
    for (const MazeAlgorithm algorithm : {MazeAlgorithm::DepthFirst, MazeAlgorithm::Prim, MazeAlgorithm::Division})
        bench->Args({static_cast<std::int64_t>(algorithm), 4096, 4096, 0});
}
BENCHMARK(GenerateFresh)->Apply(LargestSize)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
