// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DepthFirstTrace.h"
#include "Exercise.h"
#include "MazePicture.h"
#include "PathSearch.h"
#include "SearchRecord.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

class QuietMessages : public UserMessages {
public:
    void ShowMessage(const std::string &) override {}
    void RequestTerminate() override {}
};

// The longest record of the window: an open maze whose destination lies just beyond it, so
// the search enters every one of its cells and backs out of each.
struct LongestSearch {
    MazeGrid grid;
    PathSearch search;
    SearchRecord record;

    LongestSearch()
    {
        grid.ResizeMaze(DefaultSearchColumns + 1, DefaultSearchRows);
        grid.NewMaze();
        search.GoalX = DefaultSearchColumns;
        search.UseApriori = false;
        PathBuffer path;
        QuietMessages quiet;
        FindPath(grid, search, path, quiet, &record);
    }
};

// Every move of the search made by a learner, each checked and its answer drawn.
void CheckAndDrawMove(benchmark::State &state)
{
    const LongestSearch longest;
    const std::vector<TraceMove> moves = SearchMovesOf(ReplayStepsOf(longest.record)).moves;
    MazePicture picture;
    picture.InitBackground();
    picture.ApplyTextures(1, 1);
    picture.DrawMaze(longest.grid);
    for (auto _ : state) {
        DepthFirstTrace trace(longest.grid, longest.search, longest.record, TraceCheck::AtOnce);
        for (const TraceMove &move : moves) {
            const TraceAnswer answer = move.kind == TraceMove::Kind::BackUp ? trace.BackUp() : trace.Click(move.cell);
            benchmark::DoNotOptimize(answer.verdict);
            picture.ShowTintChanges(trace.Tints(), trace.Changed());
        }
        picture.ClearTints();
    }
    state.counters["moves"] = static_cast<double>(moves.size());
    state.counters["per_move"] = benchmark::Counter(static_cast<double>(moves.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(CheckAndDrawMove)->Unit(benchmark::kMillisecond);

// The largest exercise, dead ends checked, over many seeds.
void MakeLargestExercise(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state) {
        Exercise exercise = MakeExercise({++seed, ExerciseMaxColumns, ExerciseMaxRows, std::nullopt});
        benchmark::DoNotOptimize(exercise.start);
    }
}
BENCHMARK(MakeLargestExercise)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
