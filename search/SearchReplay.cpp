// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SearchReplay.h"

namespace {

bool IsInPicture(CellXY cell)
{
    return cell.x >= 0 && cell.x < PictureColumns && cell.y >= 0 && cell.y < PictureRows;
}

void Tint(ReplayTints &tints, CellXY cell, CellTint tint)
{
    if (IsInPicture(cell))
        tints.tints[cell.x][cell.y] = tint;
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

} // namespace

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

void AdvanceTints(ReplayTints &tints, const SearchRecord &record, const ReplayStep &step)
{
    const SearchEvent &event = step.event;
    switch (event.kind) {
    case SearchEventKind::Start:
    case SearchEventKind::Enter:
        Tint(tints, event.cell, CellTint::Route);
        break;
    case SearchEventKind::Backtrack:
        Tint(tints, event.cell, CellTint::DeadEnd);
        break;
    case SearchEventKind::LoopPass:
        for (std::int32_t c = event.cutFirst; c < event.cutFirst + event.cutCount; ++c)
            Tint(tints, record.cuts[static_cast<std::size_t>(c)].cell, CellTint::Cut);
        break;
    default:
        break;
    }
    const std::optional<CellXY> outlined = OutlinedAfter(event);
    tints.outlined = outlined && IsInPicture(*outlined) ? outlined : std::nullopt;
}

ReplayTints TintsAfterSteps(const SearchRecord &record, const std::vector<ReplayStep> &steps, std::size_t k)
{
    ReplayTints tints;
    for (std::size_t s = 0; s < k; ++s)
        AdvanceTints(tints, record, steps[s]);
    return tints;
}
