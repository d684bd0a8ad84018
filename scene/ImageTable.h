// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// Every image the program carries, by name, with the frame counts and sizes of the strips:
// the one list the program, its tests, the art generator and the contact sheet share. Plain
// C++, so the tools need nothing else of the program.

// Texture choices 1 to 9, in the order the Textures page shows them. All tiles are one cell.
inline constexpr std::array<const char *, 9> WallTileImages = {
    "ROAD", "DUNGEON", "FOREST", "CASTLE", "HILLS", "JUNGLE", "MOUNTAIN", "SNOW", "WATER"};
inline constexpr std::array<const char *, 9> PathwayTileImages = {
    "GRASSLAND_1", "DESERT",      "GRASSLAND_2", "GRASSLAND_3", "GRASSLAND_4",
    "GRASSLAND_5", "GRASSLAND_6", "GRASSLAND_7", "GRASSLAND_8"};
inline constexpr int TileImageSize = 30;

// Frame n of a strip, counting from 1, is the image named stem + n.
struct StripImages {
    const char *stem;
    int frames;
    int width;
    int height;
};

inline constexpr StripImages RunnerImages{"MASHIMARO_RUNNING_SMALL_", 4, 30, 36};
inline constexpr StripImages RunnerSpinImages{"MASHIMARO_SPINNING_SMALL_", 9, 30, 42};
inline constexpr StripImages GoalImages{"CHILI_PEPPER_SPINNING_SMALL_", 7, 30, 43};
inline constexpr StripImages AboutRunnerImages{"MASHIMARO_RUNNING_", 4, 80, 96};
inline constexpr std::array<StripImages, 4> AllStripImages = {RunnerImages, RunnerSpinImages, GoalImages,
                                                              AboutRunnerImages};

// The application icon, square, in these sizes: icon/wendmark-<size>.
inline constexpr std::array<int, 7> IconSizes = {16, 24, 32, 48, 64, 128, 256};
// The sizes the window itself carries: what title bars, task bars and switchers draw, twice over
// for dense screens. Launchers take the larger ones from the installed icon theme.
inline constexpr std::array<int, 6> WindowIconSizes = {16, 24, 32, 48, 64, 128};
