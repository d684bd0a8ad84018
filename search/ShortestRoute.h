// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"

#include <cstdint>
#include <vector>

// A shortest route under the depth-first search's own rule: the start may be any cell and is
// not checked; every further cell must be pathway (code 0), inside the search area and
// inside the maze.
struct ShortestRoute {
    bool Found = false;
    // Start to destination, both included; empty when there is no route.
    std::vector<CellXY> Cells;
    // Steps along the route, Cells.size() - 1; 0 when there is no route.
    std::int32_t Length = 0;
    // Cells taken from the queue up to and including the destination, the start included;
    // without a route, every cell taken. At least 1.
    std::int32_t Expanded = 0;
};

// Breadth-first from the start, neighbours tried in DirX/DirY order (left, up, right, down);
// the first cell to reach a neighbour becomes its parent. A start equal to the destination is
// a route of length 0, whatever the cell holds. Reads MazeCells only; its working memory is
// the size of the search area, whatever the maze's size: five bytes a cell at most.
ShortestRoute FindShortestRoute(const MazeGrid &grid, CellXY start, CellXY destination,
                                const SearchArea &area = {});
