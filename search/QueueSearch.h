// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PathSearch.h"
#include "SearchRecord.h"

// Searches that take cells from a queue, over the depth-first search's cells: the search
// area, inside the maze, code 0 only; the start need not be either. Neighbours are queued
// left, up, right, down; a cell taken is never queued again.
//
// Breadth-first takes the cell queued first. A* takes the cell of the least f = g + h, g the
// steps from the start, h the Manhattan distance to the goal; among equal f the larger g,
// among equal g the cell queued first. A waiting cell reached by a shorter way takes the
// shorter g and counts as queued anew.
//
// Like FindPath: fills the route (start to goal, or PathLength 0 without one), sets PathFound,
// reports the length or that there is no route, and leaves PathPos 0. Given a record, clears
// it and writes every step into it; a search too long to replay leaves it empty and counted.
// SearchCells is neither read nor changed.
void FindQueueRoute(const MazeGrid &grid, SearchKind kind, PathSearch &search, PathBuffer &path,
                    UserMessages &messages, SearchRecord *record = nullptr);

// The search of that kind: FindPath for the depth-first search, else FindQueueRoute.
void FindRouteBy(SearchKind kind, MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages,
                 SearchRecord *record = nullptr);
