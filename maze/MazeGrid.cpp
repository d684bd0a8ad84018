#include "MazeGrid.h"

#include <algorithm>

void CellTable::Resize(std::int32_t sizeX, std::int32_t sizeY)
{
    if (sizeX == sizeX_ && sizeY == sizeY_)
        return;
    CellTable resized;
    resized.sizeX_ = sizeX;
    resized.sizeY_ = sizeY;
    resized.cells_.assign(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY), 0);
    const std::int32_t keepX = std::min(sizeX, sizeX_);
    const std::int32_t keepY = std::min(sizeY, sizeY_);
    for (std::int32_t y = 0; y < keepY; ++y)
        std::copy_n(Row(y), keepX, resized.Row(y));
    *this = std::move(resized);
}

void CellTable::Fill(std::int32_t value)
{
    std::fill(cells_.begin(), cells_.end(), value);
}

void MazeGrid::NewMaze()
{
    MazeCells.Resize(MazeSizeX, MazeSizeY);
    MazeCells.Fill(CellPathway);
    for (auto &column : SearchCells)
        column.fill(CellPathway);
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
    return Contains(x, y) && MazeCells(x, y) == CellPathway;
}

CellXY CellOfPixel(std::int32_t px, std::int32_t py)
{
    return {px / CellSize, py / CellSize};
}

CellXY PixelOfCell(std::int32_t x, std::int32_t y)
{
    return {x * CellSize, y * CellSize};
}
