// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ImageCatalogue.h"
#include "MazePicture.h"
#include "PathSearch.h"

#include <cstdint>

// The runner walking the route, in pixels. PathPos of the route is the index of the cell
// the runner heads for.
struct RunnerState {
    std::int32_t RunnerX = 0;
    std::int32_t RunnerY = 0;
    std::int32_t RunnerVX = 4;
    std::int32_t RunnerVY = 4;
    std::int32_t SegmentTargetX = 0;
    std::int32_t SegmentTargetY = 0;
    std::int32_t Arrived = 0;
    // Shared by the walking and the spinning strip; only the wrap limit differs.
    std::int32_t RunnerFrame = 0;
    std::int32_t GoalFrame = 0;
    std::int32_t GoalPixelX = 60;
    std::int32_t GoalPixelY = 60;
    std::int32_t MovementSpeed = 4; // pixels a tick, 1 to 10
};

// How far above its cell corner each strip is drawn, so that it stands on the cell.
constexpr int RunnerOffsetY = -6;
constexpr int RunnerSpinOffsetY = -13;
constexpr int GoalOffsetY = -15;

// The animation timer's interval in milliseconds for a position of the Animation speed
// slider, 0 to 99; as 100 - x is its own inverse, also the position for an interval.
constexpr int AnimationInterval(int sliderPosition)
{
    return 100 - sliderPosition;
}

// The start click: the runner stands on the cell, shown with its first frame.
void PlaceRunner(RunnerState &runner, MazePicture &picture, const SpriteStrips &strips, CellXY cell);
// The destination click: the marker stands on the cell, shown with its first frame.
void PlaceGoal(RunnerState &runner, MazePicture &picture, const SpriteStrips &strips, CellXY cell);

// The runner on the start and the marker on the destination, both standing still, as while a
// search is replayed.
void DrawStandingSprites(const RunnerState &runner, MazePicture &picture, const SpriteStrips &strips);

// Places the runner on the first route cell, aimed at the second. A route of one cell
// (start = destination, or no route) gives the runner nothing to walk: it arrives at once.
void StartRunner(RunnerState &runner, PathBuffer &path);

// One animation step: shows the maze, draws the marker and the runner, moves the runner.
void AnimationTick(RunnerState &runner, PathBuffer &path, MazePicture &picture, const SpriteStrips &strips);

// Ends a finished segment and aims at the next cell; past the last cell the runner has
// arrived, and the route is drawn once.
void AdvanceRunner(RunnerState &runner, PathBuffer &path, MazePicture &picture);

// The walk's end at once: the runner stands on the last route cell, arrived, and the route
// is drawn as after the last segment.
void FinishWalk(RunnerState &runner, PathBuffer &path, MazePicture &picture);
