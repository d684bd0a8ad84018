// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SearchRecord.h"

void SearchRecord::Clear(const SearchArea &area, SearchKind kind)
{
    events.clear();
    cuts.clear();
    route.clear();
    Area = area;
    Kind = kind;
    figures_ = {};
    wantedBytes_ = 0;
    keptLimit_ = MaxRecordBytes;
    keeping_ = true;
    // Each cell is entered (or taken) at most once, the start perhaps from outside; from each,
    // four tries, a backtrack, a capacity stop and a loop pass at most. Reserved whole, the record never
    // moves while it grows, and pages it never fills cost nothing.
    const std::size_t cells = area.CellCount();
    events.reserve(std::min(8 * (cells + 1), MaxRecordBytes / sizeof(SearchEvent)));
    cuts.reserve(std::min(cells, MaxRecordBytes / sizeof(LoopCut)));
}

void SearchRecord::CountOnly(const SearchArea &area, SearchKind kind)
{
    Area = area;
    Kind = kind;
    figures_ = {};
    wantedBytes_ = 0;
    LetGo();
}

bool SearchRecord::SurelyFits(const SearchArea &area)
{
    const std::size_t cells = area.CellCount();
    return 8 * (cells + 1) * sizeof(SearchEvent) + cells * (sizeof(LoopCut) + sizeof(CellXY)) <= MaxRecordBytes;
}

void SearchRecord::LetGo()
{
    keeping_ = false;
    keptLimit_ = 0;
    // Swapped out, not assigned {}: that would keep the memory.
    std::vector<SearchEvent>().swap(events);
    std::vector<LoopCut>().swap(cuts);
    std::vector<CellXY>().swap(route);
}

void SearchRecord::AddStart(CellXY cell)
{
    ++figures_.entered;
    Add(SearchEventKind::Start, cell, cell, 0);
}

void SearchRecord::AddReached(CellXY cell, std::int32_t depth)
{
    figures_.found = true;
    figures_.routeBeforeElimination = depth;
    figures_.routeLength = depth;
    Add(SearchEventKind::Reached, cell, cell, depth);
}

void SearchRecord::AddCapacityStop(CellXY cell, CellXY parent, std::int32_t depth)
{
    Add(SearchEventKind::CapacityStop, cell, parent, depth);
}

void SearchRecord::AddNoRoute(CellXY start)
{
    Add(SearchEventKind::NoRoute, start, start, 0);
}

void SearchRecord::AddLoopPass(std::int32_t pass)
{
    if (SearchEvent *event = Add(SearchEventKind::LoopPass, {}, {}, 0)) {
        event->pass = pass;
        event->cutFirst = static_cast<std::int32_t>(cuts.size());
    }
}

void SearchRecord::AddCut(std::int32_t position, CellXY cell)
{
    --figures_.routeLength;
    // Once anything is not kept, nothing after it is: the pass opened last is the last event.
    if (!Want(sizeof(LoopCut)))
        return;
    cuts.push_back({position, cell});
    ++events.back().cutCount;
}

void SearchRecord::AddTraced(const std::vector<CellXY> &cells)
{
    figures_.found = true;
    figures_.routeLength = static_cast<std::int32_t>(cells.size()) - 1;
    figures_.routeBeforeElimination = figures_.routeLength;
    SearchEvent *event = Add(SearchEventKind::Traced, cells.back(), cells.back(), figures_.routeLength);
    if (event == nullptr || !Want(cells.size() * sizeof(CellXY)))
        return;
    event->cutFirst = static_cast<std::int32_t>(route.size());
    event->cutCount = static_cast<std::int32_t>(cells.size());
    route.insert(route.end(), cells.begin(), cells.end());
}
