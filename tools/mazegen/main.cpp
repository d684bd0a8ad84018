// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the maze that Edit, Generate maze makes by depth-first carving from the given
// settings to a maze file: wendmark-mazegen COLUMNS ROWS SEED OPENINGS FILE.

#include "MazeGenerator.h"
#include "MazeText.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::cerr << "usage: wendmark-mazegen COLUMNS ROWS SEED OPENINGS FILE\n";
        return 2;
    }
    GeneratorSettings settings;
    settings.Algorithm = MazeAlgorithm::DepthFirst;
    settings.SizeX = std::atoi(argv[1]);
    settings.SizeY = std::atoi(argv[2]);
    settings.Seed = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
    settings.Openings = std::atoi(argv[4]);
    MazeGrid grid;
    if (!GenerateMaze(grid, settings)) {
        std::cerr << "wendmark-mazegen: these settings make no maze\n";
        return 2;
    }
    std::ofstream file(argv[5], std::ios::binary);
    file << WriteMazeText(grid);
    return file.good() ? 0 : 1;
}
