// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EditHistory.h"
#include "MazeGrid.h"

#include <cstdint>
#include <vector>

// Drawing in the map editor: a press flips the cell under it, as a click always has, and
// dragging then gives every cell the pointer passes over the same new state, with no gaps
// between pointer positions however fast it moves. Positions are in cells, with the fractions
// a pointer gives: (2.5, 0.25) lies in cell (2, 0).
class MazeStroke {
public:
    // Flips the pressed cell; false, and no stroke, when it lies outside the maze.
    bool Begin(MazeGrid &grid, double x, double y);
    // Gives the cells from the last position to this one the stroke's state; cells outside
    // the maze are left out. Returns whether any cell changed.
    bool MoveTo(MazeGrid &grid, double x, double y);
    // Ends the stroke; what it changed, for undo, and whether it drew or cleared walls.
    std::vector<CellChange> End();
    EditKind Kind() const { return state_ == CellWall ? EditKind::DrawWalls : EditKind::ClearWalls; }
    bool Active() const { return active_; }

private:
    void Set(MazeGrid &grid, CellXY cell, std::int32_t state);

    bool active_ = false;
    std::int32_t state_ = CellWall;
    double lastX_ = 0;
    double lastY_ = 0;
    std::vector<CellChange> changes_;
};
