// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SearchReplay.h"

#include <algorithm>

namespace {

void Tint(ReplayTints &tints, CellXY cell, CellTint tint, std::vector<CellXY> *changed)
{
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
    switch (event.kind) {
    case SearchEventKind::Enter:
        return event.parent;
    case SearchEventKind::LoopPass:
        return std::nullopt;
    default:
        return event.cell;
    }
}

void Outline(ReplayTints &tints, const std::optional<CellXY> &cell)
{
    tints.outlined = cell && tints.tints.Contains(cell->x, cell->y) ? cell : std::nullopt;
}

// The tint each kind of step gives its cells, and the one they had before it. A search
// enters each cell once, leaves it only from the route, and cuts only cells of the route.
struct TintChange {
    CellTint before;
    CellTint after;
};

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
    const CellTint tint = back ? change->before : change->after;
    if (event.kind != SearchEventKind::LoopPass) {
        Tint(tints, event.cell, tint, changed);
        return;
    }
    for (std::int32_t c = event.cutFirst; c < event.cutFirst + event.cutCount; ++c)
        Tint(tints, record.cuts[static_cast<std::size_t>(c)].cell, tint, changed);
}

} // namespace

SearchArea TintExtent(const SearchArea &area)
{
    return {std::max(area.Columns, PictureColumns), std::max(area.Rows, PictureRows)};
}

ReplayTints::ReplayTints(const SearchArea &area)
    : tints(TintExtent(area).Columns, TintExtent(area).Rows, CellTint::None)
{
}

std::vector<ReplayStep> ReplayStepsOf(const SearchRecord &record)
{
    std::vector<ReplayStep> steps;
    std::int32_t refusedFirst = 0;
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
    TintStepCells(tints, record, step.event, false, changed);
    Outline(tints, OutlinedAfter(step.event));
}

void RetreatTints(ReplayTints &tints, const SearchRecord &record, const std::vector<ReplayStep> &steps, std::size_t k,
                  std::vector<CellXY> *changed)
{
    TintStepCells(tints, record, steps[k].event, true, changed);
    Outline(tints, k == 0 ? std::nullopt : OutlinedAfter(steps[k - 1].event));
}

ReplayTints TintsAfterSteps(const SearchRecord &record, const std::vector<ReplayStep> &steps, std::size_t k)
{
    ReplayTints tints(record.Area);
    for (std::size_t s = 0; s < k; ++s)
        AdvanceTints(tints, record, steps[s]);
    return tints;
}
