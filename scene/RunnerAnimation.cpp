// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunnerAnimation.h"

namespace {

// The step from route cell i to i + 1. PathPos wraps before i + 1 could leave the arrays.
std::int32_t StepX(const PathBuffer &path, std::int32_t i)
{
    return path.PathX[i + 1] - path.PathX[i];
}

std::int32_t StepY(const PathBuffer &path, std::int32_t i)
{
    return path.PathY[i + 1] - path.PathY[i];
}

// True once the position has reached or gone beyond the target in the direction of travel. A zero
// velocity never counts as passing, so an axis that has stopped stays stopped. For example, with
// velocity 4 and target 60, position 56 gives false and 60 or 64 gives true. The position is not
// moved back onto the target.
bool HasPassed(std::int32_t position, std::int32_t velocity, std::int32_t target)
{
    return (velocity > 0 && position >= target) || (velocity < 0 && position <= target);
}

} // namespace

// Stores the cell's pixel corner from PixelOfCell as the runner's position and draws frame 0
// there, raised by RunnerOffsetY.
void PlaceRunner(RunnerState &runner, MazePicture &picture, const SpriteStrips &strips, CellXY cell)
{
    const CellXY corner = PixelOfCell(cell.x, cell.y);
    runner.RunnerX = corner.x;
    runner.RunnerY = corner.y;
    picture.DrawSprite(strips.RunnerStrip, runner.RunnerX, runner.RunnerY + RunnerOffsetY, 0);
}

void PlaceGoal(RunnerState &runner, MazePicture &picture, const SpriteStrips &strips, CellXY cell)
{
    const CellXY corner = PixelOfCell(cell.x, cell.y);
    runner.GoalPixelX = corner.x;
    runner.GoalPixelY = corner.y;
    picture.DrawSprite(strips.GoalStrip, runner.GoalPixelX, runner.GoalPixelY + GoalOffsetY, 0);
}

void DrawStandingSprites(const RunnerState &runner, MazePicture &picture, const SpriteStrips &strips)
{
    picture.DrawSprite(strips.RunnerStrip, runner.RunnerX, runner.RunnerY + RunnerOffsetY, 0);
    picture.DrawSprite(strips.GoalStrip, runner.GoalPixelX, runner.GoalPixelY + GoalOffsetY, 0);
}

// PathPos 1 means the runner starts on cell 0 and heads for cell 1. Each velocity is the step
// times the speed: a step of (+1, 0) at speed 4 gives VX 4 and VY 0.
void StartRunner(RunnerState &runner, PathBuffer &path)
{
    path.PathPos = 1;
    runner.Arrived = 0;
    runner.RunnerX = path.PathX[0] * CellSize;
    runner.RunnerY = path.PathY[0] * CellSize;
    if (path.PathLength == 0) {
        // Standing still ends the segment at once, and the next cell is past the route's end.
        runner.RunnerVX = runner.RunnerVY = 0;
        runner.SegmentTargetX = runner.RunnerX;
        runner.SegmentTargetY = runner.RunnerY;
        return;
    }
    runner.RunnerVX = StepX(path, 0) * runner.MovementSpeed;
    runner.RunnerVY = StepY(path, 0) * runner.MovementSpeed;
    runner.SegmentTargetX = path.PathX[1] * CellSize;
    runner.SegmentTargetY = path.PathY[1] * CellSize;
}

// The maze bitmap is shown first so the previous tick's sprites are covered before the new ones
// are drawn. Each frame counter is wrapped before it is used. This also covers the runner
// switching to the spin strip, whose frame count can differ from the walking strip's.
void AnimationTick(RunnerState &runner, PathBuffer &path, MazePicture &picture, const SpriteStrips &strips)
{
    picture.ShowMazeBitmap();

    if (runner.GoalFrame >= strips.GoalStrip.Frames.size())
        runner.GoalFrame = 0;
    picture.DrawSprite(strips.GoalStrip, runner.GoalPixelX, runner.GoalPixelY + GoalOffsetY, runner.GoalFrame);
    ++runner.GoalFrame;

    const bool spinning = runner.Arrived == 1;
    const SpriteStrip &strip = spinning ? strips.RunnerSpinStrip : strips.RunnerStrip;
    if (runner.RunnerFrame >= strip.Frames.size())
        runner.RunnerFrame = 0;
    picture.DrawSprite(strip, runner.RunnerX, runner.RunnerY + (spinning ? RunnerSpinOffsetY : RunnerOffsetY),
                       runner.RunnerFrame);
    ++runner.RunnerFrame;

    // The runner moves after it is drawn, so each picture shows the position from before this
    // tick's step.
    runner.RunnerX += runner.RunnerVX;
    runner.RunnerY += runner.RunnerVY;
    AdvanceRunner(runner, path, picture);
}

// Each axis stops on its own when it passes its target. A new segment starts only once both
// velocities are zero.
void AdvanceRunner(RunnerState &runner, PathBuffer &path, MazePicture &picture)
{
    if (runner.Arrived == 1)
        return;
    if (HasPassed(runner.RunnerX, runner.RunnerVX, runner.SegmentTargetX))
        runner.RunnerVX = 0;
    if (HasPassed(runner.RunnerY, runner.RunnerVY, runner.SegmentTargetY))
        runner.RunnerVY = 0;
    if (runner.RunnerVX != 0 || runner.RunnerVY != 0)
        return;

    // The new velocity comes from the step PathPos → PathPos + 1, and only then is PathPos moved
    // on to the new target cell. For example, when the segment to cell 1 ends, the step 1→2 sets
    // the velocity, PathPos becomes 2 and the target becomes cell 2.
    runner.RunnerVX = StepX(path, path.PathPos) * runner.MovementSpeed;
    runner.RunnerVY = StepY(path, path.PathPos) * runner.MovementSpeed;
    ++path.PathPos;
    runner.SegmentTargetX = path.PathX[path.PathPos] * CellSize;
    runner.SegmentTargetY = path.PathY[path.PathPos] * CellSize;
    if (path.PathPos > path.MaxPos())
        path.PathPos = 0;
    // PathPos beyond PathLength means the last cell, index PathLength, has been reached. With
    // cells 0 to 3, ending the segment to cell 3 makes PathPos 4, which is greater than 3, so the
    // runner has arrived. The velocity just set is then discarded.
    if (path.PathPos > path.PathLength) {
        runner.Arrived = 1;
        runner.RunnerVX = 0;
        runner.RunnerVY = 0;
        if (!picture.PathDrawn)
            picture.DrawPath(path);
    }
}

// Puts the runner in the same state AdvanceRunner leaves on arrival: standing on cell PathLength
// with PathPos at PathLength + 1. A runner that has already arrived is left untouched.
void FinishWalk(RunnerState &runner, PathBuffer &path, MazePicture &picture)
{
    if (runner.Arrived == 1)
        return;
    const std::int32_t last = path.PathLength;
    runner.RunnerX = runner.SegmentTargetX = path.PathX[last] * CellSize;
    runner.RunnerY = runner.SegmentTargetY = path.PathY[last] * CellSize;
    runner.RunnerVX = 0;
    runner.RunnerVY = 0;
    path.PathPos = last + 1;
    runner.Arrived = 1;
    if (!picture.PathDrawn)
        picture.DrawPath(path);
}
