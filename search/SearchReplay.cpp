// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SearchReplay.h"

#include <algorithm>

namespace {

// The cell one step from event.cell in event.direction. A Queue event tints this neighbour, not
// the cell being expanded.
CellXY Neighbour(const SearchEvent &event)
{
    return {event.cell.x + DirX[event.direction], event.cell.y + DirY[event.direction]};
}

void Tint(ReplayTints &tints, CellXY cell, CellTint tint, std::vector<CellXY> *changed)
{
    // Cells outside the table's extent are neither tinted nor added to `changed`, so the list
    // holds only cells that really took the tint. `changed` may be null.
    if (!tints.tints.Contains(cell.x, cell.y))
        return;
    tints.tints(cell.x, cell.y) = tint;
    if (changed != nullptr)
        changed->push_back(cell);
}

// The cell the step's sentence is about: where a move starts from, the dead end left, or the
// cell reached.
std::optional<CellXY> OutlinedAfter(const SearchEvent &event)
{
    // An Enter outlines its parent, the cell the search moved from. A loop pass, a traced route
    // and NoRoute clear the outline. Every other kind outlines event.cell.
    switch (event.kind) {
    case SearchEventKind::Enter:
        return event.parent;
    case SearchEventKind::LoopPass:
    case SearchEventKind::Traced:
    case SearchEventKind::NoRoute:
        return std::nullopt;
    default:
        return event.cell;
    }
}

void Outline(ReplayTints &tints, const std::optional<CellXY> &cell)
{
    // Clears the outline when there is no cell or the cell lies outside the extent, so `outlined`
    // never names a cell the table lacks.
    tints.outlined = cell && tints.tints.Contains(cell->x, cell->y) ? cell : std::nullopt;
}

// The tint each kind of step gives its cells, and the one they had before it. A search
// enters each cell once, leaves it only from the route, and cuts only cells of the route.
struct TintChange {
    CellTint before;
    CellTint after;
};

// Kinds given no change here, such as Refuse, Requeue and NoRoute, tint nothing in either
// direction. `before` is what a step back restores, and it is exact only because of the entry
// rules stated above.
std::optional<TintChange> ChangeOf(SearchEventKind kind)
{
    switch (kind) {
    case SearchEventKind::Start:
    case SearchEventKind::Enter:
        return TintChange{CellTint::None, CellTint::Route};
    case SearchEventKind::Backtrack:
        return TintChange{CellTint::Route, CellTint::DeadEnd};
    case SearchEventKind::LoopPass:
        return TintChange{CellTint::Route, CellTint::Cut};
    case SearchEventKind::Take:
        return TintChange{CellTint::Waiting, CellTint::Taken};
    case SearchEventKind::Queue:
        return TintChange{CellTint::None, CellTint::Waiting};
    case SearchEventKind::Traced:
        return TintChange{CellTint::Taken, CellTint::Route};
    default:
        return std::nullopt;
    }
}

// Gives the cells the step changes their tint before it (back) or after it.
void TintStepCells(ReplayTints &tints, const SearchRecord &record, const SearchEvent &event, bool back,
                   std::vector<CellXY> *changed)
{
    const std::optional<TintChange> change = ChangeOf(event.kind);
    if (!change)
        return;
    // Going back restores `before`. Going forward applies `after`.
    const CellTint tint = back ? change->before : change->after;
    switch (event.kind) {
    case SearchEventKind::LoopPass:
        // For a loop pass, cutFirst and cutCount index record.cuts. For example, cutFirst 3 with
        // cutCount 2 turns cuts[3] and cuts[4] from Route to Cut.
        for (std::int32_t c = event.cutFirst; c < event.cutFirst + event.cutCount; ++c)
            Tint(tints, record.cuts[static_cast<std::size_t>(c)].cell, tint, changed);
        return;
    case SearchEventKind::Traced:
        // A traced route uses the same two fields as a range into record.route, turning those
        // cells from Taken to Route.
        for (std::int32_t c = event.cutFirst; c < event.cutFirst + event.cutCount; ++c)
            Tint(tints, record.route[static_cast<std::size_t>(c)], tint, changed);
        return;
    case SearchEventKind::Queue:
        Tint(tints, Neighbour(event), tint, changed);
        return;
    case SearchEventKind::Take:
        // The start was never shown waiting.
        Tint(tints, event.cell, back && event.depth == 0 ? CellTint::None : tint, changed);
        // Distances exist only for a queue search. Going back resets the cell to 0, the value
        // every untaken cell holds.
        if (tints.distances.Contains(event.cell.x, event.cell.y))
            tints.distances(event.cell.x, event.cell.y) = back ? 0 : event.depth;
        return;
    default:
        Tint(tints, event.cell, tint, changed);
    }
}

// A step's own cells and the neighbours it queued.
void TintStep(ReplayTints &tints, const SearchRecord &record, const ReplayStep &step, bool back,
              std::vector<CellXY> *changed)
{
    TintStepCells(tints, record, step.event, back, changed);
    // Only a Take carries neighbour events in its range. A depth-first step's refusals have no
    // tint change, so they are not walked.
    if (step.event.kind != SearchEventKind::Take)
        return;
    // Within a Take's range only the Queue events tint, each one its neighbour. Requeue and Refuse
    // change nothing.
    for (std::int32_t n = step.refusedFirst; n < step.refusedFirst + step.refusedCount; ++n)
        TintStepCells(tints, record, record.events[static_cast<std::size_t>(n)], back, changed);
}

bool IsNeighbourEvent(SearchEventKind kind)
{
    return kind == SearchEventKind::Refuse || kind == SearchEventKind::Queue || kind == SearchEventKind::Requeue;
}

// Every event other than a neighbour event opens a step whose range starts just after it, and each
// following neighbour event adds one to that step's count. The record must therefore open with
// some other event. For example, Take, Queue, Refuse, Take give {Take, 1, 2} and {Take, 4, 0}.
std::vector<ReplayStep> QueueStepsOf(const SearchRecord &record)
{
    std::vector<ReplayStep> steps;
    for (std::size_t i = 0; i < record.events.size(); ++i) {
        const SearchEvent &event = record.events[i];
        if (IsNeighbourEvent(event.kind))
            ++steps.back().refusedCount;
        else
            steps.push_back({event, static_cast<std::int32_t>(i + 1), 0});
    }
    return steps;
}

} // namespace

SearchArea TintExtent(const SearchArea &area)
{
    // Takes the larger value on each axis. An area of 30 x 10 gives 30 x 16.
    return {std::max(area.Columns, PictureColumns), std::max(area.Rows, PictureRows)};
}

ReplayTints::ReplayTints(const SearchArea &area, bool withDistances)
    : tints(TintExtent(area).Columns, TintExtent(area).Rows, CellTint::None)
{
    // Otherwise `distances` stays empty, so its Contains is false and a Take writes no distance.
    if (withDistances)
        distances = CellGrid<std::int32_t>(tints.Columns(), tints.Rows(), 0);
}

std::vector<ReplayStep> ReplayStepsOf(const SearchRecord &record)
{
    if (record.TakesFromQueue())
        return QueueStepsOf(record);
    std::vector<ReplayStep> steps;
    std::int32_t refusedFirst = 0;
    // Refusals are skipped, but each later event takes the refusals since the previous step. For
    // example, Enter(0), Refuse(1), Refuse(2), Backtrack(3) give {Enter, 0, 0} and {Backtrack, 1,
    // 2}.
    for (std::size_t i = 0; i < record.events.size(); ++i) {
        const SearchEvent &event = record.events[i];
        if (event.kind == SearchEventKind::Refuse)
            continue;
        const auto index = static_cast<std::int32_t>(i);
        steps.push_back({event, refusedFirst, index - refusedFirst});
        refusedFirst = index + 1;
    }
    return steps;
}

void AdvanceTints(ReplayTints &tints, const SearchRecord &record, const ReplayStep &step, std::vector<CellXY> *changed)
{
    TintStep(tints, record, step, false, changed);
    // The outline depends only on the last step applied, so it is replaced rather than kept.
    Outline(tints, OutlinedAfter(step.event));
}

void RetreatTints(ReplayTints &tints, const SearchRecord &record, const std::vector<ReplayStep> &steps, std::size_t k,
                  std::vector<CellXY> *changed)
{
    // `tints` must already show steps[0, k + 1). Undoing steps[k] restores each of its cells'
    // `before` tint.
    TintStep(tints, record, steps[k], true, changed);
    // After the undo the last applied step is steps[k - 1], so the outline is rebuilt from that
    // step. At k == 0 nothing has been applied and there is no outline.
    Outline(tints, k == 0 ? std::nullopt : OutlinedAfter(steps[k - 1].event));
}

ReplayTints TintsAfterSteps(const SearchRecord &record, const std::vector<ReplayStep> &steps, std::size_t k)
{
    // Distances are kept only for a queue record, matching what AdvanceTints and RetreatTints
    // update step by step.
    ReplayTints tints(record.Area, record.TakesFromQueue());
    for (std::size_t s = 0; s < k; ++s)
        AdvanceTints(tints, record, steps[s]);
    return tints;
}
