// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SearchRecord.h"

void SearchRecord::Clear()
{
    events.clear();
    cuts.clear();
    events.reserve(MaxSearchEvents);
    cuts.reserve(SearchWindowCells);
}

void SearchRecord::AddStart(CellXY cell)
{
    Add(SearchEventKind::Start, cell, cell, 0);
}

void SearchRecord::AddReached(CellXY cell, std::int32_t depth)
{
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
    SearchEvent &event = Add(SearchEventKind::LoopPass, {}, {}, 0);
    event.pass = pass;
    event.cutFirst = static_cast<std::int32_t>(cuts.size());
}

void SearchRecord::AddCut(std::int32_t position, CellXY cell)
{
    cuts.push_back({position, cell});
    ++events.back().cutCount;
}
