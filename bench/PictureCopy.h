// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BenchSupport.h"
#include "PictureGeometry.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

// The yardstick the animation is measured against: one bare copy of the 640 x 480 picture.
inline void CopyPicture()
{
    static std::vector<char> from(MapWidthPx * MapHeightPx * 4, 1);
    static std::vector<char> to(MapWidthPx * MapHeightPx * 4, 0);
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
}

// A tick's medians beside the copy's, and how many copies a tick costs.
inline void ReportTickPerCopy(benchmark::State &state, const MedianPair &medians)
{
    state.counters["tick_median_ns"] = medians.work;
    state.counters["memcpy_median_ns"] = medians.anchor;
    state.counters["tick_per_memcpy"] = medians.work / medians.anchor;
}
