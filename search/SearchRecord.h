// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "SearchFigures.h"

#include <algorithm>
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

// A record keeps at most this many bytes of events and cuts: a search of a large area may do
// far more than a replay could ever show.
constexpr std::size_t MaxRecordBytes = std::size_t{128} << 20;

// Everything one search did, in order. FindPath clears it and fills it; the window replays it.
// A search that would outgrow MaxRecordBytes is counted to its end but not kept: its record is
// then empty and too long to replay.
struct SearchRecord {
    std::vector<SearchEvent> events;
    std::vector<LoopCut> cuts;
    // The area the search was made in.
    SearchArea Area;

    // Empties the record for a search of the area, keeping (and on first use reserving) room
    // for the longest search there, within MaxRecordBytes.
    void Clear(const SearchArea &area = {});
    // Empties the record for a search of the area that is only to be counted: its figures,
    // and whether it would be too long to replay. Keeps no events and no memory.
    void CountOnly(const SearchArea &area);

    // Whether no search of the area can outgrow MaxRecordBytes.
    static bool SurelyFits(const SearchArea &area);

    // What the search did, counted as the events came, kept or not.
    const SearchFigures &Figures() const { return figures_; }
    bool TooLongToReplay() const { return wantedBytes_ > MaxRecordBytes; }
    // False once events are only counted.
    bool KeepsEvents() const { return keeping_; }

    void AddStart(CellXY cell);
    // These three come with every try of the search: inline, so recording stays cheap.
    void AddEnter(CellXY cell, CellXY parent, std::size_t direction, std::int32_t depth)
    {
        ++figures_.entered;
        figures_.deepest = std::max(figures_.deepest, depth);
        if (SearchEvent *event = Add(SearchEventKind::Enter, cell, parent, depth))
            event->direction = static_cast<std::uint8_t>(direction);
    }
    void AddRefusal(CellXY from, std::size_t direction, Refusal reason)
    {
        if (SearchEvent *event = Add(SearchEventKind::Refuse, from, from, 0)) {
            event->direction = static_cast<std::uint8_t>(direction);
            event->reason = reason;
        }
    }
    void AddBacktrack(CellXY cell, CellXY parent, std::int32_t depth)
    {
        ++figures_.deadEnds;
        Add(SearchEventKind::Backtrack, cell, parent, depth);
    }
    void AddReached(CellXY cell, std::int32_t depth);
    void AddCapacityStop(CellXY cell, CellXY parent, std::int32_t depth);
    void AddNoRoute(CellXY start);
    // Opens a pass; the cuts added after it belong to it.
    void AddLoopPass(std::int32_t pass);
    void AddCut(std::int32_t position, CellXY cell);

private:
    // Counts the bytes an item would take; false when it is not to be kept.
    bool Want(std::size_t bytes)
    {
        wantedBytes_ += bytes;
        if (wantedBytes_ <= keptLimit_)
            return true;
        if (keeping_)
            LetGo();
        return false;
    }
    // Filled in place: an event built on the stack and then copied in stalled every store.
    // Null when the event is not kept.
    SearchEvent *Add(SearchEventKind kind, CellXY cell, CellXY parent, std::int32_t depth)
    {
        if (!Want(sizeof(SearchEvent)))
            return nullptr;
        SearchEvent &event = events.emplace_back();
        event.kind = kind;
        event.cell = cell;
        event.parent = parent;
        event.depth = depth;
        return &event;
    }
    // Stops keeping events and gives their memory back.
    void LetGo();

    SearchFigures figures_;
    // What the events and cuts so far take, kept or not, and how much may be kept.
    std::size_t wantedBytes_ = 0;
    std::size_t keptLimit_ = MaxRecordBytes;
    bool keeping_ = true;
};
