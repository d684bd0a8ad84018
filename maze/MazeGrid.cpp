// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGrid.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

std::int32_t *ZeroedCells(std::size_t count)
{
    // calloc, not new[] and a fill: fresh pages from the system are zero already.
    auto *cells = static_cast<std::int32_t *>(std::calloc(count == 0 ? 1 : count, sizeof(std::int32_t)));
    if (!cells)
        throw std::bad_alloc();
    return cells;
}

} // namespace

CellTable::CellTable(std::int32_t sizeX, std::int32_t sizeY)
    : sizeX_(sizeX), sizeY_(sizeY), cells_(ZeroedCells(CellCount()))
{
}

CellTable::CellTable(const CellTable &other) : CellTable(other.sizeX_, other.sizeY_)
{
    // The delegated constructor already allocated CellCount() zeroed cells, so the copy only
    // overwrites them.
    std::copy_n(other.cells_.get(), CellCount(), cells_.get());
}

CellTable::CellTable(CellTable &&other) noexcept
    : sizeX_(std::exchange(other.sizeX_, 0)), sizeY_(std::exchange(other.sizeY_, 0)), cells_(std::move(other.cells_))
{
}

CellTable &CellTable::operator=(CellTable &&other) noexcept
{
    sizeX_ = std::exchange(other.sizeX_, 0);
    sizeY_ = std::exchange(other.sizeY_, 0);
    cells_ = std::move(other.cells_);
    return *this;
}

CellTable &CellTable::operator=(const CellTable &other)
{
    // The copy is built in full before it is moved in, so a failed allocation leaves this table as
    // it was.
    if (this != &other)
        *this = CellTable(other);
    return *this;
}

void CellTable::Resize(std::int32_t sizeX, std::int32_t sizeY)
{
    // A 0 x 0 table with no memory still allocates, so Row and Fill always have a pointer.
    if (sizeX == sizeX_ && sizeY == sizeY_ && cells_)
        return;
    *this = Resized(sizeX, sizeY);
}

CellTable CellTable::Resized(std::int32_t sizeX, std::int32_t sizeY) const
{
    CellTable resized(sizeX, sizeY);
    // Only the overlap is copied. For example, 4 x 3 resized to 2 x 5 copies 2 cells from each of
    // 3 rows, and the rest stay 0 from calloc.
    const std::int32_t keepX = std::min(sizeX, sizeX_);
    const std::int32_t keepY = std::min(sizeY, sizeY_);
    for (std::int32_t y = 0; y < keepY; ++y)
        std::copy_n(Row(y), keepX, resized.Row(y));
    return resized;
}

void CellTable::Fill(std::int32_t value)
{
    std::fill_n(cells_.get(), CellCount(), value);
}

void MazeGrid::NewMaze()
{
    // Resize keeps the memory at an unchanged size. SearchCells keeps its own size and is only
    // cleared.
    MazeCells.Resize(MazeSizeX, MazeSizeY);
    MazeCells.Fill(CellPathway);
    SearchCells.Fill(CellPathway);
}

void MazeGrid::ResizeMaze(std::int32_t sizeX, std::int32_t sizeY)
{
    MazeCells.Resize(sizeX, sizeY);
    MazeSizeX = sizeX;
    MazeSizeY = sizeY;
}

bool MazeGrid::Contains(std::int32_t x, std::int32_t y) const
{
    return x >= 0 && y >= 0 && x < MazeSizeX && y < MazeSizeY;
}

void MazeGrid::ToggleCell(std::int32_t x, std::int32_t y)
{
    if (!Contains(x, y))
        return;
    std::int32_t &cell = MazeCells(x, y);
    cell = cell == CellWall ? CellPathway : CellWall;
}

bool MazeGrid::IsSelectable(std::int32_t x, std::int32_t y) const
{
    // Only code 0 qualifies: walls, visited marks and any other code do not.
    return Contains(x, y) && MazeCells(x, y) == CellPathway;
}

SearchArea WholeMazeArea(const MazeGrid &grid)
{
    return {grid.MazeSizeX, grid.MazeSizeY};
}
