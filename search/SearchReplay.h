// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "SearchRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// One step of a replay. Depth-first: every event of the record but a refusal, with the
// refusals that came just before it. Those are all from the cell the search stood on, each
// direction once, so at most four. A queue search: a cell taken, with its neighbours after
// it; then the route traced back, or NoRoute.
struct ReplayStep {
    // Never Refuse, Queue or Requeue. For an Enter the search stood on event.parent, at depth
    // event.depth - 1; for a Backtrack and for NoRoute the refusals are from event.cell.
    SearchEvent event;
    // The refusals: record.events[refusedFirst, refusedFirst + refusedCount), in the order
    // tried. For a Take its neighbours: the Queue, Requeue and Refuse events after it.
    std::int32_t refusedFirst = 0;
    std::int32_t refusedCount = 0;
};

std::vector<ReplayStep> ReplayStepsOf(const SearchRecord &record);

enum class CellTint : std::uint8_t {
    None,
    Route,   // entered and on the search's route now
    DeadEnd, // backtracked out of
    Cut,     // removed from the route by loop elimination
    Waiting, // in a queue search's queue: the frontier
    Taken,   // taken from the queue
};
constexpr int CellTintCount = static_cast<int>(CellTint::Taken) + 1;

// The cells the tints cover on the search window: its 21 x 14 and the cells the picture shows,
// partly shown ones included, beside and below it.
constexpr std::int32_t PictureColumns = 22;
constexpr std::int32_t PictureRows = 16;

// The cells the tints of a search of the area cover: the area, and at least the window's.
SearchArea TintExtent(const SearchArea &area);

using TintTable = CellGrid<CellTint>;

// The marks after some steps of a replay. Cells outside the extent are left out.
struct ReplayTints {
    // The window's extent.
    ReplayTints() : ReplayTints(SearchArea{}) {}
    // `distances`: the marks of a queue search, whose taken cells show their distance.
    explicit ReplayTints(const SearchArea &area, bool distances = false);

    // Addressed as [x][y], like SearchCells.
    TintTable tints;
    // A queue search's: each taken cell's distance from the start, 0 elsewhere; else empty.
    CellGrid<std::int32_t> distances;
    // The cell the step's sentence is about: for an Enter the cell moved from, for a
    // Backtrack the dead end, for a Take the cell taken; none after a loop elimination pass,
    // a traced route or outside the extent.
    std::optional<CellXY> outlined;

    friend bool operator==(const ReplayTints &, const ReplayTints &) = default;
};

// The picture one step further: `tints` after steps[0, k) become those after steps[0, k + 1)
// when `step` is steps[k]. The cells whose tint changed are added to `changed`, if given.
void AdvanceTints(ReplayTints &tints, const SearchRecord &record, const ReplayStep &step,
                  std::vector<CellXY> *changed = nullptr);

// The picture one step back, exactly: `tints` after steps[0, k + 1) become those after
// steps[0, k). As cheap as a step forward; the cells whose tint changed are added to `changed`.
void RetreatTints(ReplayTints &tints, const SearchRecord &record, const std::vector<ReplayStep> &steps, std::size_t k,
                  std::vector<CellXY> *changed = nullptr);

// The picture after steps[0, k), k <= steps.size(); the record is the one the steps came from.
// Linear in k and in the extent: for tests and a fresh start, not for every step.
ReplayTints TintsAfterSteps(const SearchRecord &record, const std::vector<ReplayStep> &steps, std::size_t k);
