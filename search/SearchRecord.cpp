#include "SearchRecord.h"

namespace {

SearchEvent Event(SearchEventKind kind, CellXY cell, CellXY parent, std::int32_t depth)
{
    SearchEvent event;
    event.kind = kind;
    event.cell = cell;
    event.parent = parent;
    event.depth = depth;
    return event;
}

} // namespace

void SearchRecord::Clear()
{
    events.clear();
    cuts.clear();
    events.reserve(MaxSearchEvents);
    cuts.reserve(SearchWindowCells);
}

void SearchRecord::AddStart(CellXY cell)
{
    events.push_back(Event(SearchEventKind::Start, cell, cell, 0));
}

void SearchRecord::AddEnter(CellXY cell, CellXY parent, std::size_t direction, std::int32_t depth)
{
    SearchEvent event = Event(SearchEventKind::Enter, cell, parent, depth);
    event.direction = static_cast<std::uint8_t>(direction);
    events.push_back(event);
}

void SearchRecord::AddRefusal(CellXY from, std::size_t direction, Refusal reason)
{
    SearchEvent event = Event(SearchEventKind::Refuse, from, from, 0);
    event.direction = static_cast<std::uint8_t>(direction);
    event.reason = reason;
    events.push_back(event);
}

void SearchRecord::AddBacktrack(CellXY cell, CellXY parent, std::int32_t depth)
{
    events.push_back(Event(SearchEventKind::Backtrack, cell, parent, depth));
}

void SearchRecord::AddReached(CellXY cell, std::int32_t depth)
{
    events.push_back(Event(SearchEventKind::Reached, cell, cell, depth));
}

void SearchRecord::AddCapacityStop(CellXY cell, CellXY parent, std::int32_t depth)
{
    events.push_back(Event(SearchEventKind::CapacityStop, cell, parent, depth));
}

void SearchRecord::AddNoRoute(CellXY start)
{
    events.push_back(Event(SearchEventKind::NoRoute, start, start, 0));
}

void SearchRecord::AddLoopPass(std::int32_t pass)
{
    SearchEvent event = Event(SearchEventKind::LoopPass, {}, {}, 0);
    event.pass = pass;
    event.cutFirst = static_cast<std::int32_t>(cuts.size());
    events.push_back(event);
}

void SearchRecord::AddCut(std::int32_t position, CellXY cell)
{
    cuts.push_back({position, cell});
    ++events.back().cutCount;
}
