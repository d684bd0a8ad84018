// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StrokeCells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

std::int32_t CellOf(double position)
{
    return static_cast<std::int32_t>(std::floor(position));
}

std::int32_t Sign(std::int32_t value)
{
    return (value > 0) - (value < 0);
}

// The fraction of the segment at which it leaves `cell` along one axis going `step`.
double Crossing(double from, double to, std::int32_t cell, std::int32_t step)
{
    if (step == 0)
        return std::numeric_limits<double>::infinity();
    const double border = static_cast<double>(step > 0 ? cell + 1 : cell);
    return (border - from) / (to - from);
}

// A pointer's pixels divided into cells do not meet a corner exactly; this near counts as met.
constexpr double CornerTolerance = 1e-9;

} // namespace

std::vector<CellXY> StrokeCells(double fromX, double fromY, double toX, double toY)
{
    if (!std::isfinite(fromX) || !std::isfinite(fromY) || !std::isfinite(toX) || !std::isfinite(toY))
        return {};
    fromX = std::clamp(fromX, -MaxStrokeCells, MaxStrokeCells);
    fromY = std::clamp(fromY, -MaxStrokeCells, MaxStrokeCells);
    toX = std::clamp(toX, -MaxStrokeCells, MaxStrokeCells);
    toY = std::clamp(toY, -MaxStrokeCells, MaxStrokeCells);
    CellXY cell{CellOf(fromX), CellOf(fromY)};
    const CellXY last{CellOf(toX), CellOf(toY)};
    const std::int32_t stepX = Sign(last.x - cell.x);
    const std::int32_t stepY = Sign(last.y - cell.y);

    // Every step goes one cell nearer the last on one axis, so the count is fixed and the
    // walk ends on the last cell whatever rounding decides along the way.
    std::vector<CellXY> cells;
    cells.reserve(static_cast<std::size_t>(std::abs(last.x - cell.x) + std::abs(last.y - cell.y)) + 1);
    cells.push_back(cell);
    while (cell != last) {
        const bool horizontal = cell.y == last.y
                                || (cell.x != last.x
                                    && Crossing(fromX, toX, cell.x, stepX)
                                           <= Crossing(fromY, toY, cell.y, stepY) + CornerTolerance);
        if (horizontal)
            cell.x += stepX;
        else
            cell.y += stepY;
        cells.push_back(cell);
    }
    return cells;
}
