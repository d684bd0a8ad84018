// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShortestRoute.h"

#include <algorithm>

namespace {

// How each reached cell was reached: the direction of the step into it, DirX/DirY's index.
constexpr std::uint8_t Unreached = 0xff;
// The start has no step into it; marked so that no neighbour leads back into it.
constexpr std::uint8_t AtStart = 4;

struct Search {
    // The cells that may be entered: inside the area and inside the maze.
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::vector<std::uint8_t> stepInto;
    // Cell indices; each cell enters at most once.
    std::vector<std::int32_t> queue;

    // 64-bit so that a start anywhere, however far out, has neighbours without overflow.
    bool Contains(std::int64_t x, std::int64_t y) const { return x >= 0 && x < columns && y >= 0 && y < rows; }
    std::size_t Index(std::int64_t x, std::int64_t y) const
    {
        return static_cast<std::size_t>(y * columns + x);
    }
    CellXY CellOf(std::int32_t index) const { return {index % columns, index / columns}; }
};

void Enqueue(const MazeGrid &grid, Search &search, CellXY from)
{
    for (std::size_t d = 0; d < DirX.size(); ++d) {
        const std::int64_t nx = std::int64_t{from.x} + DirX[d];
        const std::int64_t ny = std::int64_t{from.y} + DirY[d];
        if (!search.Contains(nx, ny))
            continue;
        const std::size_t index = search.Index(nx, ny);
        if (search.stepInto[index] != Unreached
            || grid.MazeCells(static_cast<std::int32_t>(nx), static_cast<std::int32_t>(ny)) != CellPathway)
            continue;
        search.stepInto[index] = static_cast<std::uint8_t>(d);
        search.queue.push_back(static_cast<std::int32_t>(index));
    }
}

CellXY ParentOf(const Search &search, CellXY cell)
{
    const std::uint8_t d = search.stepInto[search.Index(cell.x, cell.y)];
    return {cell.x - DirX[d], cell.y - DirY[d]};
}

// Walks the steps back from the destination, then lays the cells out start first.
std::vector<CellXY> RouteTo(const Search &search, CellXY start, CellXY destination)
{
    std::size_t count = 1;
    for (CellXY cell = destination; cell != start; cell = ParentOf(search, cell))
        ++count;
    std::vector<CellXY> cells(count);
    CellXY cell = destination;
    for (std::size_t i = count - 1; i > 0; --i) {
        cells[i] = cell;
        cell = ParentOf(search, cell);
    }
    cells[0] = start;
    return cells;
}

ShortestRoute Found(std::vector<CellXY> cells, std::int32_t expanded)
{
    ShortestRoute route;
    route.Found = true;
    route.Cells = std::move(cells);
    route.Length = static_cast<std::int32_t>(route.Cells.size()) - 1;
    route.Expanded = expanded;
    return route;
}

} // namespace

ShortestRoute FindShortestRoute(const MazeGrid &grid, CellXY start, CellXY destination, const SearchArea &area)
{
    // The start is taken from the queue first; it may lie outside the area.
    if (start == destination)
        return Found({start}, 1);
    Search search;
    search.columns = std::max(0, std::min(area.Columns, grid.MazeSizeX));
    search.rows = std::max(0, std::min(area.Rows, grid.MazeSizeY));
    search.stepInto.assign(static_cast<std::size_t>(search.columns) * static_cast<std::size_t>(search.rows), Unreached);
    if (search.Contains(start.x, start.y))
        search.stepInto[search.Index(start.x, start.y)] = AtStart;
    Enqueue(grid, search, start);

    std::int32_t expanded = 1;
    for (std::size_t head = 0; head < search.queue.size(); ++head) {
        const CellXY cell = search.CellOf(search.queue[head]);
        ++expanded;
        if (cell == destination)
            return Found(RouteTo(search, start, destination), expanded);
        Enqueue(grid, search, cell);
    }
    ShortestRoute route;
    route.Expanded = expanded;
    return route;
}
