// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "PathSearch.h"
#include "SearchRecord.h"
#include "SearchReplay.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A learner doing a depth-first search by hand, one move at a time, checked
// against the search's record: each move's verdict, and for a wrong one the
// rule it broke.

// One move of the search as a learner makes it.
struct TraceMove {
    enum class Kind : std::uint8_t { Enter, BackUp };
    Kind kind = Kind::Enter;
    // Enter: the cell entered. BackUp: the cell left.
    CellXY cell;
    // BackUp: the cell backed up to; the cell itself when backing out of the
    // start.
    CellXY to;
    // The replay step that makes this move, for a move of the search.
    std::size_t replayStep = 0;

    friend bool operator==(const TraceMove &a, const TraceMove &b) { return a.kind == b.kind && a.cell == b.cell; }
};

// The search's moves, in order: every cell entered, every dead end backed out
// of, and backing out of the start when there is no route; and where its loop
// elimination passes are shown.
struct SearchMoves {
    std::vector<TraceMove> moves;
    // The replay step of pass p at [p - 1].
    std::vector<std::size_t> passSteps;
    std::size_t stepCount = 0;
};
// The one place a trace reads the record's steps.
SearchMoves SearchMovesOf(const std::vector<ReplayStep> &steps);

// For each replay step, whether the search stands on a fork just before it: it is about to
// enter a cell from one that has two or more open directions (enterable and not yet visited).
std::vector<bool> ForksOf(const std::vector<ReplayStep> &steps, const MazeGrid &grid, const SearchArea &area);

// One jump of loop elimination: the route goes from `from` straight to `to`,
// the first later route cell next to it, and the cells between are cut.
struct LoopJump {
    std::int32_t pass = 1;
    std::int32_t fromPosition = 0;
    std::int32_t toPosition = 0;
    CellXY from;
    CellXY to;
};

// The jumps loop elimination makes on `route`, pass after pass, in the order it
// makes them; positions are in the route as its pass found it. Cells of the
// route lie within `area`.
std::vector<LoopJump> LoopJumpsOf(const std::vector<CellXY> &route, const SearchArea &area);

enum class TraceCheck : std::uint8_t {
    AtOnce,   // a wrong move is refused and explained at once
    AtTheEnd, // open moves are taken as they come; the trace is compared at its
              // end
};

enum class TraceMistake : std::uint8_t {
    None,
    Order,             // another open direction than the one the fixed order tries first
    DistanceOrder,     // the same with apriori knowledge: not the nearest to the
                       // destination
    Wall,              // a wall or another blocked cell
    Visited,           // a cell entered before
    BackingUpTooEarly, // a back-up while a direction is open
    NotBackingUp,      // a move back into the cell the search backs up to, instead of
                       // backing up
    NotNeighbour,      // a cell not next to the current one
    Outside,           // a cell outside the searched area
    WrongCut,          // not the cell the next cut of loop elimination lands on
};

// The kinds of mistake as the score counts them.
enum class MistakeGroup : std::uint8_t {
    Order,
    DistanceOrder,
    Walls,
    Visited,
    DeadEnds,
    NotNeighbour,
    Outside,
    Cuts,
};
constexpr std::size_t MistakeGroupCount = 8;
MistakeGroup GroupOf(TraceMistake mistake);

// What a sentence about a move needs; which fields mean something depends on
// the mistake.
struct TraceExplanation {
    TraceMistake mistake = TraceMistake::None;
    // The cell clicked (Wall, Visited, NotNeighbour, Outside); WrongCut: where
    // the cut lands.
    CellXY cell;
    // Order, DistanceOrder: the cell the search tries from. NotBackingUp: the
    // cell it backs up to. WrongCut: the cell it jumps from.
    CellXY from;
    // Wall: a code other than 0 and 1.
    bool blocked = false;
    // Order, DistanceOrder, BackingUpTooEarly: the direction the search takes.
    std::uint8_t direction = NoDirection;
    // Order, DistanceOrder: the direction the learner chose.
    std::uint8_t chosen = NoDirection;
    // Order: why each direction tried before `direction` was not taken, in the
    // order tried.
    std::vector<Refusal> refusals;
    // DistanceOrder: how far the two neighbours lie from the destination, in
    // cells.
    double distance = 0;
    double chosenDistance = 0;

    bool Tie() const { return distance == chosenDistance; }
};

enum class TraceVerdict : std::uint8_t {
    Right,      // the search's move, made
    Taken,      // AtTheEnd: an open move or a back-up, made unchecked
    Wrong,      // AtOnce: refused and explained; the learner tries again
    MadeForYou, // AtOnce: the second wrong try; the search's move is made and
                // explained
    NotCounted, // AtTheEnd: a click that is no move, explained
    Ignored,    // the trace has ended, or a back-up while cutting
};

struct TraceAnswer {
    TraceVerdict verdict = TraceVerdict::Ignored;
    // The wrong try's explanation; empty (None) for a right or taken move.
    TraceExplanation explanation;
    // The move made, if any: for the step's sentence.
    std::optional<TraceMove> move;
    // The cut made, if any.
    std::optional<LoopJump> cut;
};

struct TraceScore {
    TraceCheck check = TraceCheck::AtOnce;
    // The learner's steps: moves, and cuts made by the learner.
    std::int32_t steps = 0;
    // AtOnce: right at the first try, and the steps with a mistake by the kind of
    // the first.
    std::int32_t firstTry = 0;
    std::array<std::int32_t, MistakeGroupCount> mistakes{};
    // AtTheEnd: the first step, from 0, that differs from the search's, and why.
    std::optional<std::int32_t> firstDifference;
    TraceExplanation difference;

    std::int32_t MistakeCount() const;
};

// One trace of the depth-first search in `record`, made with `search`'s
// settings on `grid`. The grid must outlive the trace and stay as it is.
class DepthFirstTrace {
public:
    enum class Phase : std::uint8_t {
        Moving,  // entering cells and backing up
        Cutting, // the destination reached, loop elimination's cuts to make
        Ended,
    };

    DepthFirstTrace(const MazeGrid &grid, const PathSearch &search, const SearchRecord &record, TraceCheck check);

    TraceCheck Check() const { return check_; }
    Phase CurrentPhase() const { return phase_; }
    bool Ended() const { return phase_ == Phase::Ended; }
    // The cell the learner stands on.
    CellXY Current() const { return route_.back(); }

    // A click on a cell: a move there, or while cutting, where the next cut
    // lands.
    TraceAnswer Click(CellXY cell);
    // Backing out of the current cell.
    TraceAnswer BackUp();
    // Makes the remaining cuts; they do not count.
    void LetTheProgramCut();
    // Ends the trace where it stands.
    void Finish();

    // The learner's steps so far: moves, and the cuts the learner made.
    std::int32_t Steps() const { return static_cast<std::int32_t>(moves_.size()) + cutsByLearner_; }
    // Known once ended.
    TraceScore Score() const;
    // The replay steps that show what the trace did, once ended: AtOnce, the
    // steps up to its last move; AtTheEnd, those before the first difference.
    std::size_t ReplayPosition() const;
    // The explanation of the first wrong try at a replay step, if that step had
    // one.
    const TraceExplanation *MistakeAt(std::size_t replayStep) const;

    // The learner's picture: the route, the dead ends, the cuts, the frame on the
    // current cell.
    const ReplayTints &Tints() const { return tints_; }
    // The cells whose tint the last answer changed.
    const std::vector<CellXY> &Changed() const { return changed_; }

private:
    TraceAnswer Move(const TraceMove &move);
    TraceAnswer Cut(CellXY cell);
    TraceAnswer WrongTry(const TraceExplanation &explanation, bool cutting);
    // Counts a step made: right at the first try, or a mistake of the first wrong
    // try's kind.
    void CountStep(std::size_t replayStep);
    // The replay step of a loop elimination pass.
    std::size_t PassStep(std::int32_t pass) const;
    void Make(const TraceMove &move);
    void MakeCut(const LoopJump &jump);
    void AfterMove();
    void End();
    std::optional<TraceMove> ExpectedMove() const;

    // The move a click means from the learner's standpoint.
    TraceMove MoveTo(CellXY cell) const;
    // Judges `move` on the search's state after its first `k` moves, which
    // `visited` and `route` are: None when it is the search's move.
    TraceExplanation Judge(const TraceMove &move, std::size_t k, const CellGrid<std::uint8_t> &visited,
                           const std::vector<CellXY> &route) const;
    std::optional<Refusal> RefusalOf(CellXY cell, const CellGrid<std::uint8_t> &visited) const;
    double DistanceToGoal(CellXY cell) const;
    void SetTint(CellXY cell, CellTint tint);
    void Outline(CellXY cell);

    const MazeGrid &grid_;
    PathSearch search_;
    TraceCheck check_;
    Phase phase_ = Phase::Moving;
    SearchMoves searchMoves_;

    // The learner's walk.
    CellGrid<std::uint8_t> visited_;
    std::vector<CellXY> route_;
    std::vector<TraceMove> moves_;
    // Cuts: those to make on the route the learner reached the destination by,
    // and how many are made.
    std::vector<LoopJump> jumps_;
    std::size_t cutsMade_ = 0;
    std::int32_t cutsByLearner_ = 0;
    // Reached the destination with every cut made, or backed out of the start.
    bool complete_ = false;
    // AtTheEnd: a move has differed from the search's.
    bool diverged_ = false;
    // The replay steps that show the learner's moves while they are the search's.
    std::size_t shown_ = 1;

    // AtOnce: wrong tries at the current step, and the first one's explanation.
    std::int32_t wrongTries_ = 0;
    TraceExplanation firstWrong_;
    std::int32_t firstTry_ = 0;
    std::array<std::int32_t, MistakeGroupCount> mistakes_{};
    std::vector<std::pair<std::size_t, TraceExplanation>> mistakesByStep_;

    ReplayTints tints_;
    std::vector<CellXY> changed_;
};
