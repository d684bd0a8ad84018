// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeStroke.h"

#include "StrokeCells.h"

#include <cmath>
#include <utility>

namespace {

CellXY CellAt(double px, double py)
{
    return {static_cast<std::int32_t>(std::floor(px / CellSize)), static_cast<std::int32_t>(std::floor(py / CellSize))};
}

} // namespace

bool MazeStroke::Begin(MazeGrid &grid, double px, double py)
{
    changes_.clear();
    const CellXY cell = CellAt(px, py);
    active_ = std::isfinite(px) && std::isfinite(py) && grid.Contains(cell.x, cell.y);
    if (!active_)
        return false;
    const std::int32_t before = grid.MazeCells(cell.x, cell.y);
    grid.ToggleCell(cell.x, cell.y);
    state_ = grid.MazeCells(cell.x, cell.y);
    changes_.push_back({cell.x, cell.y, before, state_});
    lastX_ = px;
    lastY_ = py;
    return true;
}

bool MazeStroke::MoveTo(MazeGrid &grid, double px, double py)
{
    if (!active_)
        return false;
    const std::size_t changed = changes_.size();
    for (const CellXY &cell : StrokeCells(lastX_, lastY_, px, py))
        Set(grid, cell, state_);
    lastX_ = px;
    lastY_ = py;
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
