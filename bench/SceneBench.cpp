// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchSupport.h"
#include "PictureCopy.h"
#include "MazePicture.h"
#include "RunnerAnimation.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Walls where (x*7 + y*3) % 5 is 0. Along any row, 7x mod 5 runs through every residue, so one
// cell in each five consecutive columns is a wall; at y = 0 these are x = 0, 5 and 10.
MazeGrid PatternedMaze(std::int32_t size)
{
    MazeGrid grid;
    grid.ResizeMaze(size, size);
    for (std::int32_t y = 0; y < size; ++y) {
        for (std::int32_t x = 0; x < size; ++x)
            grid.MazeCells(x, y) = (x * 7 + y * 3) % 5 == 0 ? CellWall : CellPathway;
    }
    return grid;
}

void DrawMaze(benchmark::State &state)
{
    // Sides 32 and 4000: a small grid and one far larger than the 640 x 480 picture.
    const MazeGrid grid = PatternedMaze(static_cast<std::int32_t>(state.range(0)));
    MazePicture picture;
    picture.InitBackground();
    picture.ApplyTextures(1, 1);
    for (auto _ : state) {
        picture.DrawMaze(grid);
        benchmark::DoNotOptimize(picture.Displayed().constBits());
    }
}
BENCHMARK(DrawMaze)->Arg(32)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The median walking tick against a bare copy of the picture, the two timed by turns.
void WalkingTick(benchmark::State &state)
{
    MazePicture picture;
    picture.InitBackground();
    picture.ApplyTextures(1, 1);
    MazeGrid grid;
    grid.NewMaze();
    picture.DrawMaze(grid);
    const SpriteStrips strips = LoadSpriteStrips();
    PathBuffer path;
    SnakeRoute(path);
    RunnerState runner;
    StartRunner(runner, path);

    const MedianPair medians = InterleavedMedians(
        state,
        [&] {
            // A finished walk restarts with its path undrawn, so all 20000 iterations time walking
            // ticks rather than idle ones.
            if (runner.Arrived) {
                picture.PathDrawn = false;
                StartRunner(runner, path);
            }
            AnimationTick(runner, path, picture, strips);
            picture.TakeChangedRegion();
            // False on the tick that ends the walk.
            return runner.Arrived == 0;
        },
        CopyPicture);
    ReportTickPerCopy(state, medians);
}
BENCHMARK(WalkingTick)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Created before any benchmark runs, since the picture and sprite code use Qt's GUI classes.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
