// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

struct SearchRecord;

// What a search did, counted by its record as the search went.
struct SearchFigures {
    // The start and every cell stepped into.
    std::int32_t entered = 0;
    // Cells entered and then backtracked out of.
    std::int32_t deadEnds = 0;
    // The largest depth reached.
    std::int32_t deepest = 0;
    bool found = false;
    // Steps of the route as reported, after loop elimination; 0 without a route.
    std::int32_t routeLength = 0;
    // Steps of the route the search found, before loop elimination; 0 without a route.
    std::int32_t routeBeforeElimination = 0;
    // A queue search's: the cells taken from the queue, the start included, up to and
    // including the destination; and the most cells waiting in it at once, counted after a
    // taken cell's neighbours were added. Both 0 for the depth-first search.
    std::int32_t taken = 0;
    std::int32_t queuedAtMost = 0;

    friend bool operator==(const SearchFigures &, const SearchFigures &) = default;
};

// With a route, entered == 1 + deadEnds + routeBeforeElimination: every cell entered is
// either on the route found or was left for good.
SearchFigures FiguresOf(const SearchRecord &record);
