// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "SearchReplay.h"

#include <cstdint>

// The maze picture: one tile of CellSize pixels a cell, cell (0, 0) at pixel (0, 0).
constexpr std::int32_t CellSize = 30;
constexpr std::int32_t MapWidthPx = 640;
constexpr std::int32_t MapHeightPx = 480;

// The core counts its window and its tints in cells; they are what this picture gives.
static_assert(MaxSearchX == MapWidthPx / CellSize - 1);
static_assert(MaxSearchY == MapHeightPx / CellSize - 3);
static_assert(PictureColumns == (MapWidthPx + CellSize - 1) / CellSize);
static_assert(PictureRows == (MapHeightPx + CellSize - 1) / CellSize);

// A pixel of the picture to its cell, and a cell to its top-left pixel.
constexpr CellXY CellOfPixel(std::int32_t px, std::int32_t py)
{
    return {px / CellSize, py / CellSize};
}

constexpr CellXY PixelOfCell(std::int32_t x, std::int32_t y)
{
    return {x * CellSize, y * CellSize};
}
