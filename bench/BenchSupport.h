// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "PathSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

// A route that snakes through the whole search window: long, with many turns.
inline void SnakeRoute(PathBuffer &path)
{
    std::int32_t i = 0;
    for (std::int32_t y = 0; y <= MaxSearchY; ++y) {
        for (std::int32_t k = 0; k <= MaxSearchX; ++k) {
            path.PathX[i] = y % 2 == 0 ? k : MaxSearchX - k;
            path.PathY[i] = y;
            ++i;
        }
    }
    path.PathLength = i - 1;
}

// The costliest 21 x 14 maze found, from open fields, serpentines, combs and random mazes
// grown cell by cell towards more work, with its destination. Loop elimination dominates: it
// scans the rest of the route from every cell, so a long route without shortcuts costs the
// square of its length. The single-cell corridors on the left force a route of over 160
// steps in either order; the open area on the right adds detours nested so that three
// passes each scan it whole.
inline MazeGrid WorstSearchMaze()
{
    constexpr std::array<const char *, MaxSearchY + 1> rows = {
        ".#...#...#.......#...",
        ".#.#.#.#.#.#.......#.",
        ".#.#.#.#.#.#.#...#.#.",
        ".#.#.#.#.#.#.......#.",
        ".#.#.#.#.#.#.#.....#.",
        ".#.#.#.#.#.#....#..#.",
        ".#.#.#.#.#.#..#..#.#.",
        ".#.#.#.#.#.#.#.....#.",
        ".#.#.#.#.#.#.#..#.#..",
        ".#.#.#.#.#.#..#....#.",
        ".#.#.#.#.#..#..#.#.#.",
        ".#.#.#.#.#.#..#.#..#.",
        ".#.#.#.#.#.#.#..#.#..",
        "...#...#...#......#.#",
    };
    MazeGrid grid;
    grid.ResizeMaze(MaxSearchX + 1, MaxSearchY + 1);
    for (std::int32_t y = 0; y <= MaxSearchY; ++y) {
        for (std::int32_t x = 0; x <= MaxSearchX; ++x)
            grid.MazeCells(x, y) = rows[y][x] == '#' ? CellWall : CellPathway;
    }
    return grid;
}
inline constexpr CellXY WorstSearchGoal{19, 13};

// The middle sample: one preempted sample, or a few, cannot move it far.
inline double Median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// The clocks a sample is timed by, in nanoseconds. The wall clock counts what the user waits
// for, the disk included; the CPU time of this thread does not grow while another process has
// the core, and suits work that waits for nothing on a busy machine.
struct WallClock {
    static double Now()
    {
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};
struct ThreadCpuClock {
    static double Now()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    }
};

struct MedianPair {
    double work = 0;   // ns
    double anchor = 0; // ns
};

// Times the work and its anchor by turns, one sample of each in every iteration of the state,
// so that both meet the same load on the machine and the same caches; a ratio of their medians
// then holds on a busy machine, where two blocks timed one after the other would not. The
// work returns whether its sample counts; `untimed` runs before each of the two. The benchmark
// must UseManualTime(): its own time is the work's.
template <typename Clock = WallClock, typename Work, typename Anchor, typename Untimed>
MedianPair InterleavedMedians(benchmark::State &state, Work &&work, Anchor &&anchor, Untimed &&untimed)
{
    std::vector<double> workTimes;
    std::vector<double> anchorTimes;
    for (auto _ : state) {
        untimed();
        const double begin = Clock::Now();
        const bool counts = work();
        const double workTime = Clock::Now() - begin;
        untimed();
        const double anchorBegin = Clock::Now();
        anchor();
        anchorTimes.push_back(Clock::Now() - anchorBegin);
        state.SetIterationTime(workTime / 1e9);
        if (counts)
            workTimes.push_back(workTime);
    }
    return {Median(std::move(workTimes)), Median(std::move(anchorTimes))};
}

template <typename Clock = WallClock, typename Work, typename Anchor>
MedianPair InterleavedMedians(benchmark::State &state, Work &&work, Anchor &&anchor)
{
    return InterleavedMedians<Clock>(state, std::forward<Work>(work), std::forward<Anchor>(anchor), [] {});
}
