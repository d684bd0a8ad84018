// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeStroke.h"

#include "StrokeCells.h"

#include <cmath>
#include <utility>

namespace {

// Floor rather than truncation, so -0.5 maps to cell -1, outside the maze, instead of column 0.
CellXY CellAt(double x, double y)
{
    return {static_cast<std::int32_t>(std::floor(x)), static_cast<std::int32_t>(std::floor(y))};
}

} // namespace

bool MazeStroke::Begin(MazeGrid &grid, double x, double y)
{
    changes_.clear();
    const CellXY cell = CellAt(x, y);
    // A NaN or infinite position, or one outside the grid, starts no stroke and leaves active_
    // false, so MoveTo does nothing.
    active_ = std::isfinite(x) && std::isfinite(y) && grid.Contains(cell.x, cell.y);
    if (!active_)
        return false;
    const std::int32_t before = grid.MazeCells(cell.x, cell.y);
    grid.ToggleCell(cell.x, cell.y);
    // The toggled cell's new value becomes the state every dragged cell gets, and what Kind()
    // reports.
    state_ = grid.MazeCells(cell.x, cell.y);
    changes_.push_back({cell.x, cell.y, before, state_});
    lastX_ = x;
    lastY_ = y;
    return true;
}

bool MazeStroke::MoveTo(MazeGrid &grid, double x, double y)
{
    if (!active_)
        return false;
    // Set appends only for cells that really change, so comparing sizes tells whether this move
    // altered anything.
    const std::size_t changed = changes_.size();
    for (const CellXY &cell : StrokeCells(lastX_, lastY_, x, y))
        Set(grid, cell, state_);
    lastX_ = x;
    lastY_ = y;
    return changes_.size() != changed;
}

void MazeStroke::Set(MazeGrid &grid, CellXY cell, std::int32_t state)
{
    if (!grid.Contains(cell.x, cell.y) || grid.MazeCells(cell.x, cell.y) == state)
        return;
    changes_.push_back({cell.x, cell.y, grid.MazeCells(cell.x, cell.y), state});
    grid.MazeCells(cell.x, cell.y) = state;
}

std::vector<CellChange> MazeStroke::End()
{
    active_ = false;
    return std::exchange(changes_, {});
}
