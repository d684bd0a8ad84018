// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "UserMessages.h"

#include <array>
#include <cstdint>
#include <vector>

struct SearchRecord;

// The route's capacity on the search window; larger areas get room for all their cells.
constexpr std::int32_t PathCapacity = 16384;
// The deepest index a search of the window may record; a step beyond it stops the program.
constexpr std::int32_t MaxPathPos = PathCapacity - 2;

// How many entries a route of a search of the area may use: PathCapacity, or for an area of
// more cells, one for each of its cells and the start besides, and the one the guard keeps
// spare; so on such an area the guard never stops a search.
std::int32_t RouteCapacity(const SearchArea &area);

// One level of the search's explicit stack: the order its cell tries the four directions in
// (two bits each, the first lowest) and how many of them it has tried.
struct SearchFrame {
    std::uint8_t order = 0;
    std::uint8_t tried = 0;
};

// The route: cells 0..PathLength, entry 0 the start. The arrays hold PathCapacity entries from
// the start and grow as a longer route needs; nothing clears the entries past PathLength
// between searches.
struct PathBuffer {
    std::vector<std::int32_t> PathX = std::vector<std::int32_t>(PathCapacity, 0);
    std::vector<std::int32_t> PathY = std::vector<std::int32_t>(PathCapacity, 0);
    std::int32_t PathLength = 0;
    // During a search the current depth; afterwards the runner's position along the route.
    std::int32_t PathPos = 0;
    // How many entries the route may use; FindPath sets it from the search area.
    std::int32_t Capacity = PathCapacity;
    // The search's stack, kept beside the route so it is allocated once too.
    std::vector<SearchFrame> Frames;

    // The deepest index a search may record.
    std::int32_t MaxPos() const { return Capacity - 2; }
};

struct PathSearch {
    std::int32_t StartX = 0;
    std::int32_t StartY = 0;
    std::int32_t GoalX = 0;
    std::int32_t GoalY = 0;
    bool UseApriori = true;
    bool EliminateLoops = true;
    bool PathFound = false;
    // Where the search may go: the window unless another area is chosen.
    SearchArea Area;
};

inline constexpr char NoPathMessage[] = "The path to the destination does not exist.";
inline constexpr char PathLengthMessage[] = "The path length to the destination = ";
inline constexpr char PathCapacityMessage[] = "Error: path length exceeded 16384 (size of the memory array).";
inline constexpr char MaxDoubleMessage[] = "Error: incorrect MaxDouble value";

// Searches from the start to the goal depth-first within the search area, fills the route,
// shortens it when EliminateLoops is set, and reports the length or that there is no route.
// Leaves PathPos 0. Sizes SearchCells to the area; the start need not lie inside it.
// Given a record, clears it and writes every event of the search into it; the search itself,
// its route and its messages are the same with or without one.
void FindPath(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages,
              SearchRecord *record = nullptr);

// Reports a finished search as every search does: the route's length, or that there is none.
// Leaves PathPos 0, where the walk begins.
void ReportRoute(const PathSearch &search, PathBuffer &path, UserMessages &messages);

// The search from one cell, exposed for tests that start it at a chosen depth. (x, y) is at
// depth PathPos and SearchCells covers the area; a record gets this search's events appended.
// It keeps its own stack, not the machine's: a route may be millions of cells long.
void SearchFrom(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages, std::int32_t x,
                std::int32_t y, SearchRecord *record = nullptr);

// The four steps from (x, y) ordered by the distance of the neighbour to the goal, nearest
// first; among equal distances the later direction of DirX/DirY comes first.
void OrderDirections(const PathSearch &search, std::int32_t x, std::int32_t y, std::array<std::int32_t, 4> &ordX,
                     std::array<std::int32_t, 4> &ordY, UserMessages &messages);

// Cuts detours from the route: from each cell jumps to the first later cell that is its
// direct neighbour, in passes until a pass shortens nothing. A record gets every pass. A pass
// looks the neighbours up instead of scanning, so it costs about the route's length.
void RemoveLoops(PathBuffer &path, SearchRecord *record = nullptr);
