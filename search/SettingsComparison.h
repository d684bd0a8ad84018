// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "SearchFigures.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What a search taking cells from a queue did, breadth-first or A*, in the depth-first rows'
// terms.
struct ShortestFigures {
    // Cells taken from its queue up to the destination, the start included.
    std::int32_t entered = 0;
    bool found = false;
    // Steps of the shortest route; 0 without a route.
    std::int32_t routeLength = 0;

    friend bool operator==(const ShortestFigures &, const ShortestFigures &) = default;
};

// The four settings of the depth-first search, in the order the comparison lists them.
constexpr std::size_t SettingCount = 4;
constexpr std::size_t SettingIndex(bool apriori, bool eliminateLoops)
{
    return (apriori ? 2 : 0) + (eliminateLoops ? 1 : 0);
}
constexpr bool SettingApriori(std::size_t index)
{
    return index >= 2;
}
constexpr bool SettingEliminatesLoops(std::size_t index)
{
    return index % 2 == 1;
}

// One start and destination searched every way the program can.
struct SettingsComparison {
    // Indexed by SettingIndex: depth-first, with loop elimination, apriori, apriori with it.
    std::array<SearchFigures, SettingCount> depthFirst{};
    ShortestFigures shortest;
    ShortestFigures aStar;

    friend bool operator==(const SettingsComparison &, const SettingsComparison &) = default;
};

// Searches from start to goal within the area under each setting, breadth-first and by A*. The
// searches' messages go nowhere and their routes into buffers of their own; the grid, its
// SearchCells included, is left exactly as it was, so a route the window shows stays valid.
SettingsComparison CompareSettings(MazeGrid &grid, CellXY start, CellXY goal, const SearchArea &area = {});
