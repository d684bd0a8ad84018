// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForkQuestions.h"

#include "DepthFirstTrace.h"
#include "MessageStrip.h"
#include "ReplayController.h"
#include "SearchNarration.h"

// Two signals drive the questions: StepsShown may stop at a fork, and StateChanged withdraws a
// pending question when the replay ends or is continued.
ForkQuestions::ForkQuestions(MessageStrip *strip, ReplayController *replay, QObject *parent)
    : QObject(parent), strip_(strip), replay_(replay)
{
    connect(replay_, &ReplayController::StepsShown, this, [this](bool, bool byHand) { StepsShown(byHand); });
    connect(replay_, &ReplayController::StateChanged, this, [this] {
        // Once no replay is in progress, the fork table is dropped, so a later replay asks nothing
        // until AskDuring fills it again.
        if (!replay_->InProgress()) {
            forks_.clear();
            StopAsking();
        } else if (waiting_ && !replay_->Paused()) {
            // Continued by hand: the question is passed by.
            StopAsking();
        }
    });
}

void ForkQuestions::AskDuring(const MazeGrid &grid)
{
    // Cleared even when asking is off, so StepsShown never consults the table of an earlier
    // replay.
    forks_.clear();
    if (!on_)
        return;
    const SearchPlayback &playback = replay_->Playback();
    std::vector<ReplayStep> steps;
    steps.reserve(playback.StepCount());
    for (std::size_t i = 0; i < playback.StepCount(); ++i)
        steps.push_back(playback.Step(i));
    // ForksOf gives one entry per replay step, so forks_[i] is read with the replay position as i.
    forks_ = ForksOf(steps, grid, playback.Record().Area);
}

void ForkQuestions::StepsShown(bool byHand)
{
    if (waiting_ && byHand)
        StopAsking();
    const std::size_t next = replay_->Position();
    // Only a running replay that reaches a step marked as a fork pauses; steps shown by hand never
    // ask, and a position past the table, as with an empty table, asks nothing.
    if (byHand || !replay_->Running() || next >= forks_.size() || !forks_[next])
        return;
    replay_->Pause();
    waiting_ = true;
    // Keys are lent only while a question waits; StopAsking takes them back.
    replay_->LendKeys(true);
    strip_->ClearMessages();
    strip_->SetInstruction(tr("Where does the search go next?"));
}

void ForkQuestions::Answer(CellXY cell)
{
    if (!waiting_)
        return;
    // The step at the current position is the one not yet shown, the move being asked about; its
    // parent is the fork cell and its cell the right answer.
    const SearchEvent &next = replay_->Playback().Step(replay_->Position()).event;
    const QString direction = DirectionName(next.direction);
    // Columns and rows are said counting from 1, so a parent at x 0, y 3 reads "column 1, row 4".
    const QString column = QString::number(next.parent.x + 1);
    const QString row = QString::number(next.parent.y + 1);
    // The question is withdrawn before Continue, so the StateChanged that Continue may send finds
    // nothing waiting.
    StopAsking();
    strip_->AddMessage(cell == next.cell
                           ? tr("Right: from column %1, row %2 the search goes %3.").arg(column, row, direction)
                           : tr("Not so: from column %1, row %2 the search goes %3.").arg(column, row, direction));
    replay_->Continue();
}

void ForkQuestions::StopAsking()
{
    // Returns early when nothing waits, so an instruction set by other code is not cleared.
    if (!waiting_)
        return;
    waiting_ = false;
    replay_->LendKeys(false);
    strip_->SetInstruction({});
}
