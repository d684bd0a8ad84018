// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"

#include <atomic>
#include <cstdint>

// Mazes are laid out on rooms: the cells with even column and row. Every other cell is wall
// unless it lies between two rooms along its one odd coordinate and has been opened. There
// is no border; when a size is even, its last column or row is all wall.

enum class MazeAlgorithm {
    DepthFirst, // long winding corridors, few branches
    Prim,       // many short dead ends
    Division,   // straight walls, each with one door
};

struct GeneratorSettings {
    MazeAlgorithm Algorithm = MazeAlgorithm::DepthFirst;
    std::uint32_t Seed = 0;
    // Each >= 1, at most MaxMazeCells in all. The default is the search window.
    std::int32_t SizeX = MaxSearchX + 1;
    std::int32_t SizeY = MaxSearchY + 1;
    // Percent (0..100) of the walls between two rooms left after carving that are opened,
    // which gives the maze loops. 0 leaves a perfect maze: exactly one route between any two cells.
    std::int32_t Openings = 0;
};

// Whether GenerateMaze accepts the settings.
bool CanGenerate(const GeneratorSettings &settings);

// Resizes the grid to the settings' size and fills it with a maze of codes 0 and 1. All
// pathway cells reach each other, and those inside the search window do so without
// leaving it. The same settings give the same maze on every machine; with the same seed, a
// maze with openings is the perfect maze with some walls opened. Returns false, with the
// grid untouched, when CanGenerate does not accept the settings.
bool GenerateMaze(MazeGrid &grid, const GeneratorSettings &settings);
// The same, run where it may be stopped: once `stop` turns true it gives up soon and returns
// false, with the grid resized and half made. A null `stop` never stops it.
bool GenerateMaze(MazeGrid &grid, const GeneratorSettings &settings, const std::atomic<bool> *stop);
