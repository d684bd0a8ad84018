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
    Queued,  // waiting in the queue already, by a way no longer than this one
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
    // The searches that take cells from a queue:
    Take,    // a cell taken from the queue; its neighbours' Queue, Requeue and Refuse follow it
    Queue,   // a neighbour of the cell taken added to the queue
    Requeue, // a waiting neighbour reached by a shorter way, queued anew
    Traced,  // the route traced back from the destination
};

// The direction of a Start, Reached, NoRoute, LoopPass, Take or Traced event.
constexpr std::uint8_t NoDirection = 4;

// One event of a search; which fields mean something depends on the kind.
struct SearchEvent {
    SearchEventKind kind = SearchEventKind::Start;
    // Enter: the move into cell. Refuse, Queue, Requeue: the move tried from cell. An index
    // into DirX/DirY.
    std::uint8_t direction = NoDirection;
    Refusal reason = Refusal::Wall; // Refuse only
    // Start, Enter, Reached, CapacityStop, Take: the cell. Refuse, Queue, Requeue: the cell
    // tried from. Backtrack: the cell left. NoRoute: the start. Traced: the destination.
    CellXY cell;
    // Enter, Backtrack, CapacityStop: the cell one step nearer the start. Take: the cell it
    // was queued from, the start itself for the start. Otherwise cell.
    CellXY parent;
    // Start, Enter, Backtrack, Reached, CapacityStop: the route position of cell (PathPos).
    // Take: the cell's distance from the start along the way it was queued by. Queue,
    // Requeue: that distance of the neighbour. Traced: the route's steps. Otherwise 0.
    std::int32_t depth = 0;
    // LoopPass: the pass, counted from 1, and its cuts: cuts[cutFirst, cutFirst + cutCount).
    // Traced: the route, start first: route[cutFirst, cutFirst + cutCount).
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

// Which search made a record.
enum class SearchKind : std::uint8_t {
    DepthFirst,
    BreadthFirst,
    AStar,
};

// Everything one search did, in order. FindPath clears it and fills it; the window replays it.
// A search that would outgrow MaxRecordBytes is counted to its end but not kept: its record is
// then empty and too long to replay.
struct SearchRecord {
    std::vector<SearchEvent> events;
    std::vector<LoopCut> cuts;
    // The route a queue search traced back, start first.
    std::vector<CellXY> route;
    // The area the search was made in.
    SearchArea Area;
    SearchKind Kind = SearchKind::DepthFirst;
    // The destination; A* reckons its estimates from it.
    CellXY Goal;

    // Empties the record for a search of the area by `kind`, keeping (and on first use reserving) room
    // for the longest search there, within MaxRecordBytes.
    void Clear(const SearchArea &area = {}, SearchKind kind = SearchKind::DepthFirst);
    // Empties the record for a search of the area that is only to be counted: its figures,
    // and whether it would be too long to replay. Keeps no events and no memory.
    void CountOnly(const SearchArea &area, SearchKind kind = SearchKind::DepthFirst);

    // Whether no search of the area can outgrow MaxRecordBytes.
    static bool SurelyFits(const SearchArea &area);
    bool TakesFromQueue() const { return Kind != SearchKind::DepthFirst; }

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

    // A queue search's events. The neighbours come right after their Take.
    void AddTake(CellXY cell, CellXY from, std::int32_t distance)
    {
        ++figures_.taken;
        Add(SearchEventKind::Take, cell, from, distance);
    }
    void AddQueue(CellXY from, std::size_t direction, std::int32_t distance, bool anew)
    {
        if (SearchEvent *event = Add(anew ? SearchEventKind::Requeue : SearchEventKind::Queue, from, from, distance))
            event->direction = static_cast<std::uint8_t>(direction);
    }
    // How many cells wait in the queue once a taken cell's neighbours are in.
    void NoteWaiting(std::int32_t waiting) { figures_.queuedAtMost = std::max(figures_.queuedAtMost, waiting); }
    // The route, start first, traced back from the destination.
    void AddTraced(const std::vector<CellXY> &cells);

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
