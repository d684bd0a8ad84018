// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DepthFirstTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Manhattan distance 1. A diagonal cell gives 2, and the cell itself gives 0, so neither is a
// neighbour.
bool Neighbours(CellXY a, CellXY b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// Returns the index d whose DirX/DirY offset leads from `from` to `to`. Cells that are not
// neighbours give NoDirection.
std::uint8_t DirectionOf(CellXY from, CellXY to)
{
    for (std::uint8_t d = 0; d < 4; ++d) {
        if (from.x + DirX[d] == to.x && from.y + DirY[d] == to.y)
            return d;
    }
    return NoDirection;
}

CellXY Step(CellXY cell, std::size_t d)
{
    return {cell.x + DirX[d], cell.y + DirY[d]};
}

// Cells of the route within the area are marked, so a start outside it is
// simply not.
void Mark(CellGrid<std::uint8_t> &visited, CellXY cell)
{
    if (visited.Contains(cell.x, cell.y))
        visited(cell.x, cell.y) = 1;
}

// The products are computed in 64 bits so that large coordinate differences cannot overflow 32
// bits.
std::int64_t SquaredDistance(CellXY a, CellXY b)
{
    const std::int64_t dx = a.x - b.x;
    const std::int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

// Turns replay steps into the moves a learner can make, each keeping its replay step index i. A
// backtrack is a move from the cell to its parent. NoRoute becomes a back-up that stays on its
// cell (to == cell), the same shape BackUp produces at the start. LoopPass steps are only
// collected for scoring the cuts. stepCount counts every step, including the kinds that are
// skipped.
SearchMoves SearchMovesOf(const std::vector<ReplayStep> &steps)
{
    SearchMoves search;
    search.stepCount = steps.size();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SearchEvent &event = steps[i].event;
        switch (event.kind) {
        case SearchEventKind::Enter:
            search.moves.push_back({TraceMove::Kind::Enter, event.cell, event.cell, i});
            break;
        case SearchEventKind::Backtrack:
            search.moves.push_back({TraceMove::Kind::BackUp, event.cell, event.parent, i});
            break;
        case SearchEventKind::NoRoute:
            search.moves.push_back({TraceMove::Kind::BackUp, event.cell, event.cell, i});
            break;
        case SearchEventKind::LoopPass:
            search.passSteps.push_back(i);
            break;
        default:
            break;
        }
    }
    return search;
}

std::vector<bool> ForksOf(const std::vector<ReplayStep> &steps, const MazeGrid &grid, const SearchArea &area)
{
    std::vector<bool> forks(steps.size(), false);
    CellGrid<std::uint8_t> visited(area.Columns, area.Rows, 0);
    // The visited grid is read only after the area check has passed.
    const auto open = [&](CellXY cell) {
        return area.Contains(cell.x, cell.y) && grid.Contains(cell.x, cell.y)
               && grid.MazeCells(cell.x, cell.y) == CellPathway && visited(cell.x, cell.y) == 0;
    };
    // An Enter step is tested before its own cell is marked, so the entered cell counts as one of
    // the parent's choices. If the parent has the entered cell and one other open neighbour, that
    // gives 2 and the step is a fork.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SearchEvent &event = steps[i].event;
        if (event.kind == SearchEventKind::Enter) {
            int choices = 0;
            for (std::size_t d = 0; d < 4; ++d)
                choices += open(Step(event.parent, d)) ? 1 : 0;
            forks[i] = choices >= 2;
        }
        if (event.kind == SearchEventKind::Start || event.kind == SearchEventKind::Enter)
            Mark(visited, event.cell);
    }
    return forks;
}

// Repeats passes over the route until a pass finds no shortcut. In each pass, a cell jumps to the
// earliest later route cell beyond its successor that neighbours it, and the cells between are
// dropped. For example, with route A B C D and A next to D, pass 1 records the jump 0→3 and keeps
// A D. Pass 2 finds nothing and ends the loop.
std::vector<LoopJump> LoopJumpsOf(const std::vector<CellXY> &route, const SearchArea &area)
{
    std::vector<LoopJump> jumps;
    std::vector<CellXY> current = route;
    // Each cell's position in the route of the pass; a route never holds a cell
    // twice.
    CellGrid<std::int32_t> position(area.Columns, area.Rows, -1);
    // Passes are numbered from 1, matching PassStep's pass - 1 index.
    for (std::int32_t pass = 1;; ++pass) {
        const auto length = static_cast<std::int32_t>(current.size());
        for (std::int32_t i = 0; i < length; ++i) {
            const CellXY cell = current[static_cast<std::size_t>(i)];
            if (position.Contains(cell.x, cell.y))
                position(cell.x, cell.y) = i;
        }
        std::vector<CellXY> kept;
        const std::size_t before = jumps.size();
        for (std::int32_t i = 0; i < length;) {
            const CellXY cell = current[static_cast<std::size_t>(i)];
            kept.push_back(cell);
            std::int32_t nearest = length;
            for (std::size_t d = 0; d < 4; ++d) {
                const CellXY next = Step(cell, d);
                if (!position.Contains(next.x, next.y))
                    continue;
                const std::int32_t j = position(next.x, next.y);
                if (j > i + 1 && j < nearest)
                    nearest = j;
            }
            if (nearest == length) {
                ++i;
                continue;
            }
            jumps.push_back({pass, i, nearest, cell, current[static_cast<std::size_t>(nearest)]});
            i = nearest;
        }
        // Only this pass's route cells are reset to -1. This is cheaper than clearing the grid,
        // and it leaves no stale index behind for the shorter route of the next pass.
        for (const CellXY cell : current) {
            if (position.Contains(cell.x, cell.y))
                position(cell.x, cell.y) = -1;
        }
        // Returns the jumps of all passes, in the order they were found.
        if (jumps.size() == before)
            return jumps;
        current = std::move(kept);
    }
}

// Both dead-end mistakes fall into one group. Any other value, None included, falls into Order.
MistakeGroup GroupOf(TraceMistake mistake)
{
    switch (mistake) {
    case TraceMistake::DistanceOrder:
        return MistakeGroup::DistanceOrder;
    case TraceMistake::Wall:
        return MistakeGroup::Walls;
    case TraceMistake::Visited:
        return MistakeGroup::Visited;
    case TraceMistake::BackingUpTooEarly:
    case TraceMistake::NotBackingUp:
        return MistakeGroup::DeadEnds;
    case TraceMistake::NotNeighbour:
        return MistakeGroup::NotNeighbour;
    case TraceMistake::Outside:
        return MistakeGroup::Outside;
    case TraceMistake::WrongCut:
        return MistakeGroup::Cuts;
    default:
        return MistakeGroup::Order;
    }
}

std::int32_t TraceScore::MistakeCount() const
{
    std::int32_t count = 0;
    for (const std::int32_t n : mistakes)
        count += n;
    return count;
}

// The start is put on the route, visited, tinted and outlined. AfterMove then settles the case
// where the start is already the destination.
DepthFirstTrace::DepthFirstTrace(const MazeGrid &grid, const PathSearch &search, const SearchRecord &record,
                                 TraceCheck check)
    : grid_(grid), search_(search), check_(check), searchMoves_(SearchMovesOf(ReplayStepsOf(record))),
      visited_(search.Area.Columns, search.Area.Rows, 0), tints_(search.Area)
{
    const CellXY start{search.StartX, search.StartY};
    route_.push_back(start);
    Mark(visited_, start);
    SetTint(start, CellTint::Route);
    Outline(start);
    AfterMove();
}

// changed_ is cleared first so that it lists only the cells this click changes.
TraceAnswer DepthFirstTrace::Click(CellXY cell)
{
    changed_.clear();
    if (phase_ == Phase::Cutting)
        return Cut(cell);
    if (phase_ == Phase::Ended)
        return {};
    return Move(MoveTo(cell));
}

// At the start, `to` equals `here`, which matches the back-up move SearchMovesOf makes from a
// NoRoute step.
TraceAnswer DepthFirstTrace::BackUp()
{
    changed_.clear();
    if (phase_ != Phase::Moving)
        return {};
    const CellXY here = Current();
    const CellXY to = route_.size() > 1 ? route_[route_.size() - 2] : here;
    return Move({TraceMove::Kind::BackUp, here, to, 0});
}

TraceMove DepthFirstTrace::MoveTo(CellXY cell) const
{
    return {TraceMove::Kind::Enter, cell, cell, 0};
}

// The search's move at the index equal to the number of moves made so far.
std::optional<TraceMove> DepthFirstTrace::ExpectedMove() const
{
    if (moves_.size() < searchMoves_.moves.size())
        return searchMoves_.moves[moves_.size()];
    return std::nullopt;
}

TraceAnswer DepthFirstTrace::Move(const TraceMove &move)
{
    // Only a record stopped at the route's capacity runs out of moves before the trace ends.
    if (check_ == TraceCheck::AtOnce && !ExpectedMove()) {
        End();
        return {};
    }
    // Once the learner's moves part from the search's, the search's next move
    // says nothing.
    const std::size_t k = diverged_ ? searchMoves_.moves.size() : moves_.size();
    const TraceExplanation verdict = Judge(move, k, visited_, route_);
    if (check_ == TraceCheck::AtOnce) {
        if (verdict.mistake != TraceMistake::None)
            return WrongTry(verdict, false);
        // The search's own move is made, not the clicked one, so the stored move carries the
        // search's replay step instead of the 0 that MoveTo gives.
        const TraceMove expected = *ExpectedMove();
        CountStep(expected.replayStep);
        Make(expected);
        return {TraceVerdict::Right, {}, moves_.back(), {}};
    }
    // Checked at the end: any real move is taken; a click that is no move is
    // explained.
    const bool open =
        move.kind == TraceMove::Kind::BackUp || (Neighbours(Current(), move.cell) && !RefusalOf(move.cell, visited_));
    if (!open)
        return {TraceVerdict::NotCounted, verdict, {}, {}};
    Make(move);
    return {TraceVerdict::Taken, {}, moves_.back(), {}};
}

// Only the first wrong try's explanation is kept for scoring. The first wrong try is only
// reported. On the second, the program makes the expected move or cut itself and counts it as a
// mistake.
TraceAnswer DepthFirstTrace::WrongTry(const TraceExplanation &explanation, bool cutting)
{
    if (wrongTries_ == 0)
        firstWrong_ = explanation;
    if (++wrongTries_ < 2)
        return {TraceVerdict::Wrong, explanation, {}, {}};
    if (cutting) {
        // The cut made for the learner still counts among cutsByLearner_, so it is included in
        // Score's steps.
        const LoopJump jump = jumps_[cutsMade_];
        CountStep(PassStep(jump.pass));
        ++cutsByLearner_;
        MakeCut(jump);
        return {TraceVerdict::MadeForYou, explanation, {}, jump};
    }
    const TraceMove expected = *ExpectedMove();
    CountStep(expected.replayStep);
    Make(expected);
    return {TraceVerdict::MadeForYou, explanation, moves_.back(), {}};
}

// A step right at the first try adds to firstTry_. Otherwise it adds one mistake to the group of
// the first wrong explanation, records it against the replay step and resets the tries.
void DepthFirstTrace::CountStep(std::size_t replayStep)
{
    if (wrongTries_ == 0) {
        ++firstTry_;
        return;
    }
    ++mistakes_[static_cast<std::size_t>(GroupOf(firstWrong_.mistake))];
    mistakesByStep_.emplace_back(replayStep, firstWrong_);
    wrongTries_ = 0;
}

// The replay step of the pass's LoopPass event. If the record has no such event, it is stepCount,
// just past the last step.
std::size_t DepthFirstTrace::PassStep(std::int32_t pass) const
{
    const auto p = static_cast<std::size_t>(pass - 1);
    return p < searchMoves_.passSteps.size() ? searchMoves_.passSteps[p] : searchMoves_.stepCount;
}

// shown_ follows the search's replay step only while every move has matched. The first mismatch
// sets diverged_, and nothing clears it again.
void DepthFirstTrace::Make(const TraceMove &move)
{
    moves_.push_back(move);
    if (!diverged_ && moves_.size() <= searchMoves_.moves.size() && move == searchMoves_.moves[moves_.size() - 1])
        shown_ = searchMoves_.moves[moves_.size() - 1].replayStep + 1;
    else
        diverged_ = true;
    if (move.kind == TraceMove::Kind::Enter) {
        route_.push_back(move.cell);
        Mark(visited_, move.cell);
        SetTint(move.cell, CellTint::Route);
        // The outline goes to the cell just left, the one whose neighbours were being examined.
        Outline(route_[route_.size() - 2]);
    } else {
        SetTint(move.cell, CellTint::DeadEnd);
        Outline(move.cell);
        // Backing up from the start, the only route cell, means there is no route, and the trace
        // ends complete.
        if (route_.size() == 1) {
            // Out of the start: there is no route.
            complete_ = true;
            End();
            return;
        }
        route_.pop_back();
    }
    AfterMove();
}

// This only acts once the current cell is the destination. Loops are looked for only when the
// search eliminates them. With no jumps, or none left, the trace is complete.
void DepthFirstTrace::AfterMove()
{
    const CellXY goal{search_.GoalX, search_.GoalY};
    if (!(Current() == goal))
        return;
    Outline(goal);
    // The step that tells the destination is reached.
    ++shown_;
    if (search_.EliminateLoops)
        jumps_ = LoopJumpsOf(route_, search_.Area);
    if (cutsMade_ < jumps_.size()) {
        phase_ = Phase::Cutting;
        return;
    }
    complete_ = true;
    End();
}

// The right click is the far end of the current jump. In the AtTheEnd mode nothing is counted and
// a wrong cut only gets an explanation.
TraceAnswer DepthFirstTrace::Cut(CellXY cell)
{
    const LoopJump &jump = jumps_[cutsMade_];
    if (cell == jump.to) {
        if (check_ == TraceCheck::AtOnce)
            CountStep(PassStep(jump.pass));
        ++cutsByLearner_;
        const LoopJump made = jump;
        MakeCut(made);
        return {check_ == TraceCheck::AtOnce ? TraceVerdict::Right : TraceVerdict::Taken, {}, {}, made};
    }
    TraceExplanation explanation;
    explanation.mistake = TraceMistake::WrongCut;
    explanation.from = jump.from;
    explanation.cell = jump.to;
    if (check_ == TraceCheck::AtTheEnd)
        return {TraceVerdict::NotCounted, explanation, {}, {}};
    return WrongTry(explanation, true);
}

// The jump's ends are looked up in the route as it stands now, with `to` searched only after
// `from`. For example, the route A B C D with the jump A→D tints B and C as cut and leaves A D.
// shown_ moves past a pass's step only when that pass's last cut is made.
void DepthFirstTrace::MakeCut(const LoopJump &jump)
{
    // The cells between the jump's ends, in the route as the cuts so far have
    // left it.
    const auto from = std::find(route_.begin(), route_.end(), jump.from);
    const auto to = std::find(from, route_.end(), jump.to);
    for (auto cell = from + 1; cell != to; ++cell)
        SetTint(*cell, CellTint::Cut);
    route_.erase(from + 1, to);
    Outline(jump.from);
    ++cutsMade_;
    const bool passDone = cutsMade_ == jumps_.size() || jumps_[cutsMade_].pass != jump.pass;
    if (passDone)
        shown_ = PassStep(jump.pass) + 1;
    if (cutsMade_ == jumps_.size()) {
        complete_ = true;
        End();
    }
}

// Makes every remaining cut without counting any of them. MakeCut ends the phase after the last
// cut, which stops the loop.
void DepthFirstTrace::LetTheProgramCut()
{
    changed_.clear();
    if (phase_ != Phase::Cutting)
        return;
    wrongTries_ = 0;
    while (phase_ == Phase::Cutting)
        MakeCut(jumps_[cutsMade_]);
}

void DepthFirstTrace::Finish()
{
    changed_.clear();
    if (phase_ != Phase::Ended)
        End();
}

void DepthFirstTrace::End()
{
    phase_ = Phase::Ended;
}

// In the AtOnce mode the counts were kept as the moves were made. In the AtTheEnd mode the
// search's moves are replayed instead. If no move differs, firstDifference is left unset.
TraceScore DepthFirstTrace::Score() const
{
    TraceScore score;
    score.check = check_;
    score.steps = static_cast<std::int32_t>(moves_.size()) + cutsByLearner_;
    if (check_ == TraceCheck::AtOnce) {
        score.firstTry = firstTry_;
        score.mistakes = mistakes_;
        return score;
    }
    // Replays the search's moves while they match the learner's; the first that
    // does not is judged on the search's state then, which was the learner's too.
    CellGrid<std::uint8_t> visited(search_.Area.Columns, search_.Area.Rows, 0);
    std::vector<CellXY> route{{search_.StartX, search_.StartY}};
    Mark(visited, route.front());
    const std::vector<TraceMove> &expected = searchMoves_.moves;
    for (std::size_t k = 0; k < moves_.size() && k < expected.size(); ++k) {
        if (!(moves_[k] == expected[k])) {
            score.firstDifference = static_cast<std::int32_t>(k);
            score.difference = Judge(moves_[k], k, visited, route);
            return score;
        }
        if (expected[k].kind == TraceMove::Kind::Enter) {
            route.push_back(expected[k].cell);
            Mark(visited, expected[k].cell);
        } else if (route.size() > 1) {
            route.pop_back();
        }
    }
    return score;
}

// When the moves differ at k, the position is just after the replay step of the last matching
// move. If k is 0, the position is step 1, or 0 when the record has no steps.
std::size_t DepthFirstTrace::ReplayPosition() const
{
    if (const TraceScore score = Score(); score.firstDifference) {
        const auto k = static_cast<std::size_t>(*score.firstDifference);
        return k == 0 ? std::min<std::size_t>(1, searchMoves_.stepCount) : searchMoves_.moves[k - 1].replayStep + 1;
    }
    return complete_ ? searchMoves_.stepCount : std::min(shown_, searchMoves_.stepCount);
}

// A linear search that returns the first mistake recorded at the step, or null when there is none.
const TraceExplanation *DepthFirstTrace::MistakeAt(std::size_t replayStep) const
{
    for (const auto &[step, explanation] : mistakesByStep_) {
        if (step == replayStep)
            return &explanation;
    }
    return nullptr;
}

// The checks run in a fixed order: outside, not a neighbour, wall, visited, then order. Each click
// is therefore given the first reason that applies. A back-up is wrong only when the search would
// enter a cell next, and `direction` then points to that cell.
TraceExplanation DepthFirstTrace::Judge(const TraceMove &move, std::size_t k, const CellGrid<std::uint8_t> &visited,
                                        const std::vector<CellXY> &route) const
{
    TraceExplanation explanation;
    const CellXY here = route.back();
    const TraceMove *expected = k < searchMoves_.moves.size() ? &searchMoves_.moves[k] : nullptr;
    if (move.kind == TraceMove::Kind::BackUp) {
        if (expected && expected->kind == TraceMove::Kind::Enter) {
            explanation.mistake = TraceMistake::BackingUpTooEarly;
            explanation.cell = here;
            explanation.direction = DirectionOf(here, expected->cell);
        }
        return explanation;
    }
    const CellXY cell = move.cell;
    explanation.cell = cell;
    explanation.from = here;
    const bool inside = search_.Area.Contains(cell.x, cell.y) && grid_.Contains(cell.x, cell.y);
    if (!inside) {
        explanation.mistake = TraceMistake::Outside;
    } else if (!Neighbours(here, cell)) {
        explanation.mistake = TraceMistake::NotNeighbour;
    } else if (const std::int32_t code = grid_.MazeCells(cell.x, cell.y); code != CellPathway) {
        explanation.mistake = TraceMistake::Wall;
        // `blocked` is set for a cell whose code is neither a pathway nor a wall.
        explanation.blocked = code != CellWall;
    } else if (visited(cell.x, cell.y) != 0) {
        // A click on the cell the search backs up to means going back by another
        // way.
        const bool backing = expected && expected->kind == TraceMove::Kind::BackUp && expected->to == cell
                             && !(expected->to == expected->cell);
        explanation.mistake = backing ? TraceMistake::NotBackingUp : TraceMistake::Visited;
        if (backing)
            explanation.from = expected->to;
    } else if (!expected || expected->kind == TraceMove::Kind::BackUp) {
        // An open cell where the search backs up cannot be; told as a dead end all
        // the same.
        explanation.mistake = TraceMistake::NotBackingUp;
        explanation.from = expected ? expected->to : here;
    } else if (!(expected->cell == cell)) {
        explanation.from = here;
        explanation.direction = DirectionOf(here, expected->cell);
        explanation.chosen = DirectionOf(here, cell);
        if (search_.UseApriori) {
            explanation.mistake = TraceMistake::DistanceOrder;
            explanation.distance = DistanceToGoal(expected->cell);
            explanation.chosenDistance = DistanceToGoal(cell);
        } else {
            explanation.mistake = TraceMistake::Order;
            // Lists why each direction before the expected one was passed over. A direction that
            // has no refusal is given as Visited.
            for (std::uint8_t d = 0; d < explanation.direction; ++d)
                explanation.refusals.push_back(RefusalOf(Step(here, d), visited).value_or(Refusal::Visited));
        }
    }
    // A move with no mistake leaves cell and from set, so the explanation is reset to match the
    // default empty one.
    if (explanation.mistake == TraceMistake::None)
        explanation = {};
    return explanation;
}

// Outside comes first, then wall, then any other non-pathway code as Blocked, then visited. An
// open, unvisited cell gives no refusal.
std::optional<Refusal> DepthFirstTrace::RefusalOf(CellXY cell, const CellGrid<std::uint8_t> &visited) const
{
    if (!search_.Area.Contains(cell.x, cell.y) || !grid_.Contains(cell.x, cell.y))
        return Refusal::Outside;
    const std::int32_t code = grid_.MazeCells(cell.x, cell.y);
    if (code == CellWall)
        return Refusal::Wall;
    if (code != CellPathway)
        return Refusal::Blocked;
    if (visited(cell.x, cell.y) != 0)
        return Refusal::Visited;
    return std::nullopt;
}

double DepthFirstTrace::DistanceToGoal(CellXY cell) const
{
    return std::sqrt(static_cast<double>(SquaredDistance(cell, {search_.GoalX, search_.GoalY})));
}

// Cells outside the tint grid are ignored. Each change is listed in changed_ so that only the
// changed cells are repainted.
void DepthFirstTrace::SetTint(CellXY cell, CellTint tint)
{
    if (!tints_.tints.Contains(cell.x, cell.y))
        return;
    tints_.tints(cell.x, cell.y) = tint;
    changed_.push_back(cell);
}

// Only one cell is outlined at a time. A cell outside the grid clears the outline.
void DepthFirstTrace::Outline(CellXY cell)
{
    tints_.outlined = tints_.tints.Contains(cell.x, cell.y) ? std::optional(cell) : std::nullopt;
}
