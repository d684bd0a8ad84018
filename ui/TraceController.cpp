// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TraceController.h"

#include "MessageStrip.h"
#include "PageKeys.h"
#include "ReplayController.h"
#include "SearchNarration.h"
#include "TraceSentences.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace {

// Room on the strip while tracing; Abandon sets it back to 2.
constexpr int TraceLines = 4;

} // namespace

// The event filter sits on the whole application so Backspace reaches it before the focused
// widget; when the replay started by End is no longer in progress, the ended trace and its mistake
// explanations are dropped.
TraceController::TraceController(MazePicture &picture, MessageStrip *strip, ReplayController *replay, QObject *parent)
    : QObject(parent), picture_(picture), strip_(strip), replay_(replay)
{
    BackUpButton = strip_->AddButton(tr("Back up"), "StripBackUpButton");
    BackUpButton->setAccessibleDescription(tr("Backs the search out of the current cell (Backspace)"));
    FinishButton = strip_->AddButton(tr("Finish"), "StripFinishButton");
    FinishButton->setAccessibleDescription(tr("Ends the trace here and compares it with the search"));
    LetTheProgramCutButton = strip_->AddButton(tr("Let the program cut"), "StripLetTheProgramCutButton");
    LetTheProgramCutButton->setAccessibleDescription(tr("Makes the remaining cuts of loop elimination"));
    CopyButton = strip_->AddButton(tr("Copy"), "StripCopyScoreButton");
    CopyButton->setAccessibleDescription(tr("Puts the score on the clipboard"));
    connect(BackUpButton, &QPushButton::clicked, this, &TraceController::BackUp);
    connect(FinishButton, &QPushButton::clicked, this, &TraceController::Finish);
    connect(LetTheProgramCutButton, &QPushButton::clicked, this, &TraceController::LetTheProgramCut);
    connect(CopyButton, &QPushButton::clicked, this, &TraceController::CopyScore);
    connect(replay_, &ReplayController::StepsShown, this, [this] { ShowMistakeAt(replay_->Position()); });
    connect(replay_, &ReplayController::StateChanged, this, [this] {
        if (!replay_->InProgress())
            ended_.reset();
    });
    qApp->installEventFilter(this);
}

bool TraceController::Start(const MazeGrid &grid, const PathSearch &search, const SearchRecord &record)
{
    // Any trace still running, and the previous score and its sentence, go before a new one
    // starts.
    Abandon();
    if (record.TooLongToReplay()) {
        // The search's held messages are not kept for a replay that will not run.
        held_.Drop();
        strip_->SetInstruction(tr("This search is too long to replay, so it cannot be traced."));
        return false;
    }
    model_.Begin(record);
    // The check in force now is handed to the trace, so SetCheck only affects traces started
    // later.
    trace_ = std::make_unique<DepthFirstTrace>(grid, search, record, check_);
    // An explanation takes two lines, the step's sentence one more, the score two.
    strip_->SetLineCount(TraceLines);
    strip_->SetInstruction(tr("Trace the search: click the cell it enters next, or choose Back up."));
    ShowMarks();
    UpdateButtons();
    emit StateChanged();
    // A trace that is over as soon as it is made is scored and handed to the replay right away.
    if (trace_->Ended())
        End();
    return true;
}

void TraceController::Abandon()
{
    ended_.reset();
    score_.clear();
    lastScore_.reset();
    // Only a running trace had an instruction and messages on the strip, and only then has the
    // state changed; the result, line count and buttons are reset either way.
    if (trace_) {
        trace_.reset();
        held_.Drop();
        strip_->SetInstruction({});
        strip_->ClearMessages();
        emit StateChanged();
    }
    strip_->ShowResult({});
    strip_->SetLineCount(2);
    UpdateButtons();
}

void TraceController::Click(CellXY cell)
{
    if (trace_)
        Answer(trace_->Click(cell));
}

void TraceController::BackUp()
{
    if (trace_)
        Answer(trace_->BackUp());
}

void TraceController::Finish()
{
    if (!trace_)
        return;
    // Finish ends the trace wherever the learner stands; the score compares what was traced so
    // far.
    trace_->Finish();
    End();
}

void TraceController::LetTheProgramCut()
{
    if (!trace_)
        return;
    trace_->LetTheProgramCut();
    ShowMarks();
    if (trace_->Ended())
        End();
}

void TraceController::CopyScore()
{
    if (score_.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(score_);
    // The classroom view clears the strip at every press; the score stays.
    strip_->ShowResult(score_);
}

void TraceController::Answer(const TraceAnswer &answer)
{
    // An ignored click changes nothing, so the messages of the previous answer stay.
    if (answer.verdict == TraceVerdict::Ignored)
        return;
    // The learner knows what to do once the first move is answered; the room goes to the answers.
    strip_->SetInstruction({});
    strip_->ClearMessages();
    if (answer.explanation.mistake != TraceMistake::None)
        strip_->AddMessage(ExplanationSentence(answer.explanation));
    if (const QString sentence = SentenceOf(answer); !sentence.isEmpty())
        strip_->AddMessage(sentence);
    ShowMarks();
    UpdateButtons();
    if (trace_->Ended())
        End();
}

// A right move says what the replay says of it; a move checked only at the end does not
// give away whether it is the search's.
QString TraceController::SentenceOf(const TraceAnswer &answer) const
{
    // A cut wins over a move; with a check at the end the move is numbered by the trace's step
    // count, otherwise described as the replay describes that step.
    if (answer.cut)
        return CutSentence(*answer.cut);
    if (!answer.move)
        return {};
    if (check_ == TraceCheck::AtTheEnd)
        return MoveSentence(*answer.move, trace_->Steps());
    return StepSentence(model_, answer.move->replayStep);
}

void TraceController::ShowMarks()
{
    // ShowTints reports whether a changed cell lay under a sprite, and that passes on with the
    // signal.
    emit PictureChanged(picture_.ShowTints(trace_->Tints()));
}

void TraceController::UpdateButtons()
{
    const bool moving = trace_ && trace_->CurrentPhase() == DepthFirstTrace::Phase::Moving;
    const bool cutting = trace_ && trace_->CurrentPhase() == DepthFirstTrace::Phase::Cutting;
    strip_->SetButtonShown(BackUpButton, moving);
    // Finish only exists for a check at the end; Copy only once no trace runs and a score is left.
    strip_->SetButtonShown(FinishButton, trace_ && check_ == TraceCheck::AtTheEnd);
    strip_->SetButtonShown(LetTheProgramCutButton, cutting);
    strip_->SetButtonShown(CopyButton, !trace_ && !score_.isEmpty());
}

// The score on the strip, and the trace handed to a replay paused at its last step.
void TraceController::End()
{
    // Moving the trace out makes InProgress false before the buttons update, so Copy can appear;
    // the replay must be started on the record before it can seek to the trace's last step.
    ended_ = std::move(trace_);
    lastScore_ = ended_->Score();
    score_ = ScoreSentence(*lastScore_);
    strip_->SetInstruction({});
    strip_->ShowResult(score_);
    UpdateButtons();
    replay_->Start(model_.Record());
    held_.Release(replay_->Held());
    replay_->Seek(ended_->ReplayPosition());
    replay_->ShowAgain();
    // True because the replay redraws the whole picture.
    emit PictureChanged(true);
    emit StateChanged();
}

void TraceController::ShowMistakeAt(std::size_t shown)
{
    if (!ended_)
        return;
    strip_->ClearMessages();
    // `shown` counts steps on screen, so the mistake belongs to step shown − 1: with 5 steps shown
    // it is the mistake at index 4, and at 0 there is none.
    if (const TraceExplanation *mistake = shown == 0 ? nullptr : ended_->MistakeAt(shown - 1))
        strip_->AddMessage(ExplanationSentence(*mistake));
    strip_->ShowResult(score_);
}

bool TraceController::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes Backspace, so it does not also reach the focused widget; outside a
    // trace, or off the page, the event passes on.
    if (trace_ && PlainKeyOnPage(event, page_) == Qt::Key_Backspace) {
        BackUp();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
