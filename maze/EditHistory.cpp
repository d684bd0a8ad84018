// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditHistory.h"

#include <utility>

namespace {

// What a stored maze counts against the budget: 4 bytes a cell, so a 4096 x 4096 maze is 64 MiB
// and two of them fill MaxBytes exactly. The sizes are multiplied as size_t, not int32.
std::size_t MazeBytes(const CellTable &maze)
{
    return static_cast<std::size_t>(maze.SizeX()) * static_cast<std::size_t>(maze.SizeY()) * sizeof(std::int32_t);
}

} // namespace

void EditHistory::PushCellChanges(EditKind kind, std::vector<CellChange> changes)
{
    if (changes.empty())
        return;
    Step step;
    step.kind = kind;
    // Each change costs ChangeBytes, four int32 fields. For example, a 10-cell stroke at 16 bytes
    // a change counts 160 bytes.
    step.cellBytes = changes.size() * ChangeBytes;
    step.changes = std::move(changes);
    Push(std::move(step));
}

void EditHistory::PushMaze(EditKind kind, CellTable before)
{
    Step step;
    step.kind = kind;
    step.wholeMaze = true;
    step.cellBytes = MazeBytes(before);
    step.maze = std::move(before);
    Push(std::move(step));
}

void EditHistory::ReplaceMaze(MazeGrid &grid, EditKind kind, CellTable next)
{
    // After the swap, `next` holds the grid's old maze, which becomes the undo step. The sizes are
    // read back from the table so they match it.
    std::swap(grid.MazeCells, next);
    grid.MazeSizeX = grid.MazeCells.SizeX();
    grid.MazeSizeY = grid.MazeCells.SizeY();
    PushMaze(kind, std::move(next));
}

bool EditHistory::Undo(MazeGrid &grid)
{
    if (!CanUndo())
        return false;
    // Lowering the count first makes it index the step just before the undo boundary. That step
    // then becomes the nearest redo step.
    --undoCount_;
    Exchange(grid, steps_[undoCount_], true);
    // The exchanged step is now the nearest redo step, so it is kept whatever it costs. All undo
    // steps may be dropped.
    Trim(0, 1);
    return true;
}

bool EditHistory::Redo(MazeGrid &grid)
{
    if (!CanRedo())
        return false;
    Exchange(grid, steps_[undoCount_], false);
    ++undoCount_;
    Trim(1, 0);
    return true;
}

std::optional<EditKind> EditHistory::UndoKind() const
{
    if (!CanUndo())
        return std::nullopt;
    return steps_[undoCount_ - 1].kind;
}

std::optional<EditKind> EditHistory::RedoKind() const
{
    if (!CanRedo())
        return std::nullopt;
    return steps_[undoCount_].kind;
}

void EditHistory::Clear()
{
    steps_.clear();
    undoCount_ = 0;
    cellBytes_ = 0;
}

void EditHistory::Push(Step step)
{
    // A new edit makes every redo step unreachable. They are dropped from the far end.
    while (CanRedo())
        DropNewest();
    cellBytes_ += step.cellBytes;
    steps_.push_back(std::move(step));
    ++undoCount_;
    Trim(1, 0);
}

void EditHistory::Exchange(MazeGrid &grid, Step &step, bool undo)
{
    if (!step.wholeMaze) {
        // A later whole-maze step may have left a smaller maze only if the history was
        // bypassed; such cells are skipped rather than written out of range.
        if (undo) {
            // Changes are undone in reverse so a cell changed twice ends with its first `before`.
            // For example, (3,4) 0->1 then 1->0 writes 1, then 0.
            for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) {
                if (grid.Contains(change->x, change->y))
                    grid.MazeCells(change->x, change->y) = change->before;
            }
        } else {
            for (const CellChange &change : step.changes) {
                if (grid.Contains(change.x, change.y))
                    grid.MazeCells(change.x, change.y) = change.after;
            }
        }
        return;
    }
    // The step now holds the table the grid had. So the same swap serves both undo and redo.
    std::swap(grid.MazeCells, step.maze);
    grid.MazeSizeX = grid.MazeCells.SizeX();
    grid.MazeSizeY = grid.MazeCells.SizeY();
    // The step is recharged at the size of the maze it now holds. A 32 x 32 step swapped for a
    // 4096 x 4096 grid grows from 4096 bytes to 64 MiB.
    cellBytes_ -= step.cellBytes;
    step.cellBytes = MazeBytes(step.maze);
    cellBytes_ += step.cellBytes;
}

void EditHistory::Trim(std::size_t keepUndo, std::size_t keepRedo)
{
    const auto over = [this] { return steps_.size() > MaxSteps || cellBytes_ > MaxBytes; };
    while (over() && undoCount_ > keepUndo)
        DropOldest();
    // steps_.size() - undoCount_ is the number of redo steps.
    while (over() && steps_.size() - undoCount_ > keepRedo)
        DropNewest();
}

void EditHistory::DropOldest()
{
    cellBytes_ -= steps_.front().cellBytes;
    steps_.pop_front();
    // Dropping the front shifts every index down by one, so the boundary moves with it.
    --undoCount_;
}

void EditHistory::DropNewest()
{
    cellBytes_ -= steps_.back().cellBytes;
    // undoCount_ stays, because callers drop only while a redo step exists.
    steps_.pop_back();
}
