// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SearchFigures.h"
#include "SearchPlayback.h"

#include <QString>

#include <cstdint>
#include <optional>

// The sentences the status bar speaks during and after a search, built from whole templates
// so they translate. Columns and rows are counted from 1, as a person counts.

// "left", "up", "right", "down".
QString DirectionName(std::uint8_t direction);
// "left is a wall": why the search did not take a direction.
QString RefusalPhrase(std::uint8_t direction, Refusal reason);

// Step i of the playback, 0 to StepCount() - 1.
QString StepSentence(const SearchPlayback &playback, std::size_t i);

// What a search did: "Entered 74, dead ends 12, deepest 61, route 49 (61 before loop
// elimination).", and the shortest route's length when it is given.
QString FiguresSentence(const SearchFigures &figures, std::optional<std::int32_t> shortest = std::nullopt);
