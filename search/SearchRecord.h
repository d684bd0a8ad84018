// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Why a direction tried from a cell was not taken. Read from MazeCells and the maze's size,
// so a cell outside the maze is Outside, not a wall.
enum class Refusal : std::uint8_t {
    Wall,    // code 1
    Blocked, // any code but 0 and 1, -1 from a file included
    Visited, // code 0, entered earlier in this search
    Outside, // outside the search window or outside the maze
};

enum class SearchEventKind : std::uint8_t {
    Start,        // the start entered, depth 0
    Enter,        // a cell stepped into from its parent
    Refuse,       // a direction tried from a cell and not taken
    Backtrack,    // a dead end left for good, back to its parent
    Reached,      // the destination found
    CapacityStop, // the route's arrays are full: the cell just entered is not searched from
    NoRoute,      // the search ended without reaching the destination
    LoopPass,     // one pass of loop elimination, the last one cutting nothing
};

// The direction of a Start, Reached, NoRoute or LoopPass event.
constexpr std::uint8_t NoDirection = 4;

// One event of a search; which fields mean something depends on the kind.
struct SearchEvent {
    SearchEventKind kind = SearchEventKind::Start;
    // Enter: the move into cell. Refuse: the move tried from cell. An index into DirX/DirY.
    std::uint8_t direction = NoDirection;
    Refusal reason = Refusal::Wall; // Refuse only
    // Start, Enter, Reached, CapacityStop: the cell. Refuse: the cell tried from.
    // Backtrack: the cell left. NoRoute: the start.
    CellXY cell;
    // Enter, Backtrack, CapacityStop: the cell one step nearer the start; otherwise cell.
    CellXY parent;
    // Start, Enter, Backtrack, Reached, CapacityStop: the route position of cell (PathPos);
    // otherwise 0.
    std::int32_t depth = 0;
    // LoopPass: the pass, counted from 1, and its cuts: cuts[cutFirst, cutFirst + cutCount).
    std::int32_t pass = 0;
    std::int32_t cutFirst = 0;
    std::int32_t cutCount = 0;
};

// A cell loop elimination removed: its position in the route as the pass found it.
struct LoopCut {
    std::int32_t position = 0;
    CellXY cell;
};

constexpr std::size_t SearchWindowCells = (MaxSearchX + 1) * (MaxSearchY + 1);
// Each cell is entered at most once; from each, four tries, a backtrack, a capacity stop and
// a loop pass at most. Enough that a record reused by FindPath never grows.
constexpr std::size_t MaxSearchEvents = 8 * (SearchWindowCells + 1);

// Everything one search did, in order. FindPath clears it and fills it; the window replays it.
struct SearchRecord {
    std::vector<SearchEvent> events;
    std::vector<LoopCut> cuts;

    // Empties the record, keeping (and on first use reserving) room for the longest search.
    void Clear();

    void AddStart(CellXY cell);
    // These three come with every try of the search: inline, so recording stays cheap.
    void AddEnter(CellXY cell, CellXY parent, std::size_t direction, std::int32_t depth)
    {
        Add(SearchEventKind::Enter, cell, parent, depth).direction = static_cast<std::uint8_t>(direction);
    }
    void AddRefusal(CellXY from, std::size_t direction, Refusal reason)
    {
        SearchEvent &event = Add(SearchEventKind::Refuse, from, from, 0);
        event.direction = static_cast<std::uint8_t>(direction);
        event.reason = reason;
    }
    void AddBacktrack(CellXY cell, CellXY parent, std::int32_t depth)
    {
        Add(SearchEventKind::Backtrack, cell, parent, depth);
    }
    void AddReached(CellXY cell, std::int32_t depth);
    void AddCapacityStop(CellXY cell, CellXY parent, std::int32_t depth);
    void AddNoRoute(CellXY start);
    // Opens a pass; the cuts added after it belong to it.
    void AddLoopPass(std::int32_t pass);
    void AddCut(std::int32_t position, CellXY cell);

private:
    // Filled in place: an event built on the stack and then copied in stalled every store.
    SearchEvent &Add(SearchEventKind kind, CellXY cell, CellXY parent, std::int32_t depth)
    {
        SearchEvent &event = events.emplace_back();
        event.kind = kind;
        event.cell = cell;
        event.parent = parent;
        event.depth = depth;
        return event;
    }
};
