// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "PathSearch.h"
#include "UserMessages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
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

template <typename Work>
double MedianNanoseconds(int samples, Work &&work)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        const bool counts = work();
        const auto end = std::chrono::steady_clock::now();
        if (counts)
            times.push_back(std::chrono::duration<double, std::nano>(end - begin).count());
    }
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// The yardstick the animation is measured against: one bare copy of the 640 x 480 picture.
inline double MedianPictureMemcpyNanoseconds(int samples)
{
    static std::vector<char> from(MapWidthPx * MapHeightPx * 4, 1);
    static std::vector<char> to(MapWidthPx * MapHeightPx * 4, 0);
    return MedianNanoseconds(samples, [] {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
        return true;
    });
}
