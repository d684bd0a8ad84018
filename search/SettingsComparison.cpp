// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsComparison.h"

#include "PathSearch.h"
#include "QueueSearch.h"
#include "SearchRecord.h"
#include "ShortestRoute.h"
#include "UserMessages.h"

#include <utility>

namespace {

// Only the endpoints and the area are set. Every other field of the search keeps its default.
PathSearch SearchBetween(CellXY start, CellXY goal, const SearchArea &area)
{
    PathSearch search;
    search.StartX = start.x;
    search.StartY = start.y;
    search.GoalX = goal.x;
    search.GoalY = goal.y;
    search.Area = area;
    return search;
}

} // namespace

SettingsComparison CompareSettings(MazeGrid &grid, CellXY start, CellXY goal, const SearchArea &area)
{
    // The grid's SearchCells are kept aside while the four depth-first searches run on the grid,
    // and are moved back after the loop.
    SearchTable searchCells = std::move(grid.SearchCells);
    SettingsComparison comparison;
    SilentMessages messages;
    PathBuffer path;
    SearchRecord record;
    // `s` runs through SettingIndex's order. The one record is filled by each search in turn, and
    // its figures are taken before the next search.
    for (std::size_t s = 0; s < SettingCount; ++s) {
        PathSearch search = SearchBetween(start, goal, area);
        search.UseApriori = SettingApriori(s);
        search.EliminateLoops = SettingEliminatesLoops(s);
        FindPath(grid, search, path, messages, &record);
        comparison.depthFirst[s] = FiguresOf(record);
    }
    grid.SearchCells = std::move(searchCells);

    // The breadth-first search runs after SearchCells is restored, since it reads only MazeCells.
    const ShortestRoute shortest = FindShortestRoute(grid, start, goal, area);
    comparison.shortest = {shortest.Expanded, shortest.Found, shortest.Length};
    PathSearch search = SearchBetween(start, goal, area);
    FindQueueRoute(grid, SearchKind::AStar, search, path, messages, &record);
    const SearchFigures &aStar = record.Figures();
    // A*'s count of cells taken from the queue fills the `entered` field, which is how the
    // depth-first rows are compared.
    comparison.aStar = {aStar.taken, aStar.found, aStar.routeLength};
    return comparison;
}
