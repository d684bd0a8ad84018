// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"

#include <cstdint>
#include <optional>

// A maze to trace the search on, made from a seed alone, so that a class typing the same seed
// gets the same exercise on every machine.

constexpr std::int32_t ExerciseMinColumns = 7;
constexpr std::int32_t ExerciseMaxColumns = DefaultSearchColumns;
constexpr std::int32_t ExerciseMinRows = 5;
constexpr std::int32_t ExerciseMaxRows = DefaultSearchRows;
// The dead ends the search must meet on the way, so that backing up is practised.
constexpr std::int32_t ExerciseDeadEnds = 2;

// The two switches of the search.
struct SearchSetting {
    bool apriori = false;
    bool eliminateLoops = false;
    friend bool operator==(const SearchSetting &, const SearchSetting &) = default;
};

struct ExerciseRequest {
    std::uint32_t seed = 0;
    std::int32_t columns = 11; // ExerciseMinColumns to ExerciseMaxColumns
    std::int32_t rows = 9;     // ExerciseMinRows to ExerciseMaxRows
    // None: taken from the seed.
    std::optional<SearchSetting> setting;
};

struct Exercise {
    MazeGrid grid;
    CellXY start;
    CellXY goal;
    SearchSetting setting;
};

// The maze (its algorithm and openings also from the seed), and a start and destination with
// a route between them on which the search under the setting meets at least ExerciseDeadEnds
// dead ends. Sizes outside the ranges are brought within them.
Exercise MakeExercise(const ExerciseRequest &request);
