// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShortestRoute.h"

#include <array>

namespace {

constexpr std::int32_t WindowColumns = MaxSearchX + 1;
constexpr std::int32_t WindowCells = WindowColumns * (MaxSearchY + 1);
constexpr std::int16_t Unreached = -1;
// The parent of the start's neighbours: the start may lie outside the window, so it has no index.
constexpr auto FromStart = static_cast<std::int16_t>(WindowCells);

std::int16_t WindowIndex(std::int32_t x, std::int32_t y)
{
    return static_cast<std::int16_t>(y * WindowColumns + x);
}

CellXY WindowCell(std::int16_t index)
{
    return {index % WindowColumns, index / WindowColumns};
}

bool InWindow(std::int64_t x, std::int64_t y)
{
    return x >= 0 && x <= MaxSearchX && y >= 0 && y <= MaxSearchY;
}

// 64-bit so that a start anywhere, however far out, has neighbours without overflow.
bool IsEnterable(const MazeGrid &grid, std::int64_t x, std::int64_t y)
{
    if (!InWindow(x, y))
        return false;
    const auto cx = static_cast<std::int32_t>(x);
    const auto cy = static_cast<std::int32_t>(y);
    return grid.Contains(cx, cy) && grid.MazeCells(cx, cy) == CellPathway;
}

struct Search {
    std::array<std::int16_t, WindowCells> parent;
    // Every window cell enters at most once, and the start once more.
    std::array<CellXY, WindowCells + 1> queue;
    std::int32_t head = 0;
    std::int32_t tail = 0;
};

void Enqueue(const MazeGrid &grid, Search &search, CellXY from, std::int16_t fromIndex)
{
    for (std::size_t d = 0; d < DirX.size(); ++d) {
        const std::int64_t nx = std::int64_t{from.x} + DirX[d];
        const std::int64_t ny = std::int64_t{from.y} + DirY[d];
        if (!IsEnterable(grid, nx, ny))
            continue;
        const std::int16_t index = WindowIndex(static_cast<std::int32_t>(nx), static_cast<std::int32_t>(ny));
        if (search.parent[index] != Unreached)
            continue;
        search.parent[index] = fromIndex;
        search.queue[search.tail++] = WindowCell(index);
    }
}

CellXY ParentOf(const Search &search, CellXY start, CellXY cell)
{
    const std::int16_t parent = search.parent[WindowIndex(cell.x, cell.y)];
    return parent == FromStart ? start : WindowCell(parent);
}

// Walks the parents back from the destination, then lays the cells out start first.
std::vector<CellXY> RouteTo(const Search &search, CellXY start, CellXY destination)
{
    std::size_t count = 1;
    for (CellXY cell = destination; cell != start; cell = ParentOf(search, start, cell))
        ++count;
    std::vector<CellXY> cells(count);
    CellXY cell = destination;
    for (std::size_t i = count - 1; i > 0; --i) {
        cells[i] = cell;
        cell = ParentOf(search, start, cell);
    }
    cells[0] = start;
    return cells;
}

} // namespace

ShortestRoute FindShortestRoute(const MazeGrid &grid, CellXY start, CellXY destination)
{
    Search search;
    search.parent.fill(Unreached);
    // Marked reached so that no neighbour leads back into it.
    if (InWindow(start.x, start.y))
        search.parent[WindowIndex(start.x, start.y)] = FromStart;
    search.queue[search.tail++] = start;

    ShortestRoute route;
    while (search.head < search.tail) {
        const CellXY cell = search.queue[search.head++];
        ++route.Expanded;
        if (cell == destination) {
            route.Found = true;
            route.Cells = RouteTo(search, start, destination);
            route.Length = static_cast<std::int32_t>(route.Cells.size()) - 1;
            return route;
        }
        // The first cell taken is the start.
        Enqueue(grid, search, cell, search.head == 1 ? FromStart : WindowIndex(cell.x, cell.y));
    }
    return route;
}
