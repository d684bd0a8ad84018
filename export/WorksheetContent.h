// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"

#include <cstdint>
#include <vector>

struct SearchRecord;

// What a worksheet shows of one search, in cells: the pages draw it without knowing which
// search it was. The cells are those from the top-left cell, columns x rows, inside both the
// maze and the searched part.
struct WorksheetContent {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    // Row by row: whether a search may enter the cell (a pathway).
    std::vector<bool> open;
    CellXY start;
    CellXY goal;
    // The cells in the order to number them: order[0] is numbered 1.
    std::vector<CellXY> order;
    // Crossed out on the answer page.
    std::vector<CellXY> deadEnds;
    // Cut from the route by loop elimination.
    std::vector<CellXY> cuts;
    // From the start to the goal; empty when there is none.
    std::vector<CellXY> route;

    bool IsOpen(CellXY cell) const { return open[static_cast<std::size_t>(cell.y * columns + cell.x)]; }
};

// A depth-first search from its record: the cells numbered in the order it enters them, its
// dead ends and cuts, and its route after loop elimination. `columns` and `rows` are the
// searched part's; the sheet keeps what of it lies inside the maze.
WorksheetContent DepthFirstWorksheet(const MazeGrid &grid, std::int32_t columns, std::int32_t rows, CellXY goal,
                                     const SearchRecord &record);

// A breadth-first or A* search from its record: the cells numbered in the order it takes them
// from the queue, and the route it traced back. Such a search has no dead ends and no cuts.
WorksheetContent QueueWorksheet(const MazeGrid &grid, std::int32_t columns, std::int32_t rows, CellXY goal,
                                const SearchRecord &record);
