// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "UserMessages.h"

#include <array>
#include <cstdint>
#include <vector>

struct SearchRecord;

constexpr std::int32_t PathCapacity = 16384;
// The deepest index a search may record; a step beyond it stops the program.
constexpr std::int32_t MaxPathPos = PathCapacity - 2;

// The route: cells 0..PathLength, entry 0 the start. Allocated once; nothing clears the
// entries past PathLength between searches.
struct PathBuffer {
    std::vector<std::int32_t> PathX = std::vector<std::int32_t>(PathCapacity, 0);
    std::vector<std::int32_t> PathY = std::vector<std::int32_t>(PathCapacity, 0);
    std::int32_t PathLength = 0;
    // During a search the current depth; afterwards the runner's position along the route.
    std::int32_t PathPos = 0;
    // Scratch for loop elimination, kept beside the route so it is allocated once too.
    std::vector<std::int32_t> LoopFreeX = std::vector<std::int32_t>(PathCapacity, 0);
    std::vector<std::int32_t> LoopFreeY = std::vector<std::int32_t>(PathCapacity, 0);
};

struct PathSearch {
    std::int32_t StartX = 0;
    std::int32_t StartY = 0;
    std::int32_t GoalX = 0;
    std::int32_t GoalY = 0;
    bool UseApriori = true;
    bool EliminateLoops = true;
    bool PathFound = false;
};

inline constexpr char NoPathMessage[] = "The path to the destination does not exist.";
inline constexpr char PathLengthMessage[] = "The path length to the destination = ";
inline constexpr char PathCapacityMessage[] = "Error: path length exceeded 16384 (size of the memory array).";
inline constexpr char MaxDoubleMessage[] = "Error: incorrect MaxDouble value";

// Searches from the start to the goal depth-first, fills the route, shortens it when
// EliminateLoops is set, and reports the length or that there is no route. Leaves PathPos 0.
// Given a record, clears it and writes every event of the search into it; the search itself,
// its route and its messages are the same with or without one.
void FindPath(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages,
              SearchRecord *record = nullptr);

// The recursive step of FindPath, exposed for tests that start it at a chosen depth. (x, y)
// is at depth PathPos; a record gets this step's events appended.
void SearchFrom(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages, std::int32_t x,
                std::int32_t y, SearchRecord *record = nullptr);

// The four steps from (x, y) ordered by the distance of the neighbour to the goal, nearest
// first; among equal distances the later direction of DirX/DirY comes first.
void OrderDirections(const PathSearch &search, std::int32_t x, std::int32_t y, std::array<std::int32_t, 4> &ordX,
                     std::array<std::int32_t, 4> &ordY, UserMessages &messages);

// Cuts detours from the route: from each cell jumps to the first later cell that is its
// direct neighbour, in passes until a pass shortens nothing. A record gets every pass.
void RemoveLoops(PathBuffer &path, SearchRecord *record = nullptr);
