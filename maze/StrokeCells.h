// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"

#include <vector>

// Positions are clamped to this many cells either side of 0, far beyond the largest maze, so
// that a wild position cannot make a stroke of millions of cells.
constexpr double MaxStrokeCells = 34952.5;

// The cells the straight segment between two pointer positions passes through, positions in
// cells with their fractions (the cell of (x, y) is (floor(x), floor(y)); positions may be
// negative or beyond the maze). From the first position's cell to the second's, both
// included, each cell sharing a side with the one before: where the segment passes a cell
// corner, within rounding, the horizontal step comes first. One cell when both lie in the
// same cell. Empty when a position is NaN or infinite.
std::vector<CellXY> StrokeCells(double fromX, double fromY, double toX, double toY);
