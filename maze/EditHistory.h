// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// What a step did, for the captions of undo and redo.
enum class EditKind {
    DrawWalls,  // a press or stroke that made cells walls
    ClearWalls, // a press or stroke that made cells pathway
    NewMaze,
    OpenMaze,
    GenerateMaze,
    ResizeMaze,
    OpenExample,
};

// One cell a press or stroke changed.
struct CellChange {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t before = 0;
    std::int32_t after = 0;
};

// Undo and redo of maze edits, kept within a step count and a byte budget by dropping the
// oldest steps. The budget counts what the steps hold of the maze: their tables and their
// cell changes, not the small cost of each step, so two whole 4096 x 4096 mazes fit. A step is either a list of cell changes or a whole other maze; undo and redo
// exchange the grid's state with the step's, moving tables rather than copying them. Only
// MazeCells and MazeSizeX/MazeSizeY are touched, and they are left in agreement.
class EditHistory {
public:
    static constexpr std::size_t MaxSteps = 100;
    static constexpr std::size_t MaxBytes = std::size_t{128} * 1024 * 1024;
    // What a step costs besides its cells, which is held but not budgeted, and what one cell
    // change costs; a stored maze costs 4 bytes a cell.
    static constexpr std::size_t StepBytes = 64;
    static constexpr std::size_t ChangeBytes = sizeof(CellChange);

    // Each push drops every redo step, then the oldest steps while over MaxSteps or while
    // their cells are over MaxBytes; the new step stays even when it alone is over.

    // Records changes already made to the grid, in the order made. An empty list records
    // nothing and leaves the redo steps in place.
    void PushCellChanges(EditKind kind, std::vector<CellChange> changes);
    // Records the maze as it was before a whole-maze change already made to the grid.
    void PushMaze(EditKind kind, CellTable before);
    // Puts `next` into the grid, sizes included, and records the maze it replaces.
    void ReplaceMaze(MazeGrid &grid, EditKind kind, CellTable next);

    // Exchange the grid's state with the next undo or redo step's; false, with nothing
    // changed, when there is none. A whole-maze step takes the size of the maze it receives,
    // so the history may outgrow MaxBytes: then the oldest undo steps are dropped first, then
    // redo steps from the far end, never the step just exchanged.
    bool Undo(MazeGrid &grid);
    bool Redo(MazeGrid &grid);

    bool CanUndo() const { return undoCount_ > 0; }
    bool CanRedo() const { return undoCount_ < steps_.size(); }
    // Empty when there is nothing to undo or redo.
    std::optional<EditKind> UndoKind() const;
    std::optional<EditKind> RedoKind() const;
    // What the steps hold, each step's own cost included. Their cells are at most MaxBytes,
    // unless the one step left is larger alone.
    std::size_t BytesHeld() const { return cellBytes_ + steps_.size() * StepBytes; }
    // Undo and redo steps together, at most MaxSteps.
    std::size_t StepCount() const { return steps_.size(); }
    void Clear();

private:
    struct Step {
        EditKind kind = EditKind::DrawWalls;
        bool wholeMaze = false;
        std::vector<CellChange> changes;
        CellTable maze;
        // Its cells' share of the budget.
        std::size_t cellBytes = 0;
    };

    void Push(Step step);
    void Exchange(MazeGrid &grid, Step &step, bool undo);
    // Drops steps while over a limit, keeping the newest `keepUndo` undo and the nearest
    // `keepRedo` redo steps whatever they cost.
    void Trim(std::size_t keepUndo, std::size_t keepRedo);
    void DropOldest();
    void DropNewest();

    // Undo steps oldest first, then redo steps nearest first.
    std::deque<Step> steps_;
    std::size_t undoCount_ = 0;
    std::size_t cellBytes_ = 0;
};
