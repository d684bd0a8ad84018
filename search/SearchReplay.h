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

// One step of a replay: every event of the record but a refusal, with the refusals that came
// just before it. Those are all from the cell the search stood on, each direction once, so at
// most four.
struct ReplayStep {
    // Never Refuse. For an Enter the search stood on event.parent, at depth event.depth - 1;
    // for a Backtrack and for NoRoute the refusals are from event.cell.
    SearchEvent event;
    // The refusals: record.events[refusedFirst, refusedFirst + refusedCount), in the order tried.
    std::int32_t refusedFirst = 0;
    std::int32_t refusedCount = 0;
};

std::vector<ReplayStep> ReplayStepsOf(const SearchRecord &record);

enum class CellTint : std::uint8_t {
    None,
    Route,   // entered and on the search's route now
    DeadEnd, // backtracked out of
    Cut,     // removed from the route by loop elimination
};

// The cells the maze picture shows, partly shown ones included.
constexpr std::int32_t PictureColumns = (MapWidthPx + CellSize - 1) / CellSize; // 22
constexpr std::int32_t PictureRows = (MapHeightPx + CellSize - 1) / CellSize;   // 16

// The picture after some steps of a replay. Cells outside the picture are left out.
struct ReplayTints {
    // Addressed as [x][y], like SearchCells.
    std::array<std::array<CellTint, PictureRows>, PictureColumns> tints{};
    // The cell the step's sentence is about: for an Enter the cell moved from, for a
    // Backtrack the dead end; none after a loop elimination pass or outside the picture.
    std::optional<CellXY> outlined;

    friend bool operator==(const ReplayTints &, const ReplayTints &) = default;
};

// The picture one step further: `tints` after steps[0, k) become those after steps[0, k + 1)
// when `step` is steps[k].
void AdvanceTints(ReplayTints &tints, const SearchRecord &record, const ReplayStep &step);

// The picture after steps[0, k), k <= steps.size(); the record is the one the steps came from.
// Linear in k and cheap enough to recompute for every step back.
ReplayTints TintsAfterSteps(const SearchRecord &record, const std::vector<ReplayStep> &steps, std::size_t k);
