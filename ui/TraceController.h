// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DepthFirstTrace.h"
#include "HeldMessages.h"
#include "SearchPlayback.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class MazePicture;
class MessageStrip;
class QPushButton;
class QWidget;
class ReplayController;

// One trace of the depth-first search by the learner: its moves on the picture, the strip's
// sentences and buttons, Backspace on the maze page, and at its end the score and the
// hand-off to a paused replay of the search at the trace's last step.
class TraceController : public QObject {
    Q_OBJECT

public:
    TraceController(MazePicture &picture, MessageStrip *strip, ReplayController *replay, QObject *parent = nullptr);

    // How the next trace is checked.
    void SetCheck(TraceCheck check) { check_ = check; }
    TraceCheck Check() const { return check_; }

    // Where the search's messages wait until the trace's replay ends.
    UserMessages &Held() { return held_; }
    // Traces the search in `record`, made with `search` on `grid`, which stays as it is
    // meanwhile. False, with the reason on the strip, when the record is too long to replay.
    bool Start(const MazeGrid &grid, const PathSearch &search, const SearchRecord &record);
    // Ends the trace without a score, and takes the last one's score off the strip.
    void Abandon();
    bool InProgress() const { return trace_ != nullptr; }
    const DepthFirstTrace *Trace() const { return trace_.get(); }

    // A click on a cell, or Space or Enter on the cell cursor.
    void Click(CellXY cell);
    void BackUp();
    void Finish();
    void LetTheProgramCut();
    // Puts the last score on the clipboard.
    void CopyScore();
    QString ScoreText() const { return score_; }
    // The score of the last trace, kept as long as its sentence is.
    std::optional<TraceScore> LastScore() const { return lastScore_; }

    // Backspace backs up while `page` shows.
    void TakeKeysOn(QWidget *page) { page_ = page; }

    QPushButton *BackUpButton = nullptr;
    QPushButton *FinishButton = nullptr;
    QPushButton *LetTheProgramCutButton = nullptr;
    QPushButton *CopyButton = nullptr;

signals:
    // The picture shows other marks. `spritesWiped`: a changed cell lay under a sprite.
    void PictureChanged(bool spritesWiped);
    // Started or ended.
    void StateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Answer(const TraceAnswer &answer);
    QString SentenceOf(const TraceAnswer &answer) const;
    void ShowMarks();
    void UpdateButtons();
    void End();
    void ShowMistakeAt(std::size_t shown);

    MazePicture &picture_;
    MessageStrip *strip_;
    ReplayController *replay_;
    TraceCheck check_ = TraceCheck::AtOnce;
    std::unique_ptr<DepthFirstTrace> trace_;
    // The search's record, for the sentences of its steps.
    SearchPlayback model_;
    HeldMessages held_;
    // The ended trace, while its replay shows: the explanations of its mistakes.
    std::unique_ptr<DepthFirstTrace> ended_;
    QString score_;
    std::optional<TraceScore> lastScore_;
    QPointer<QWidget> page_;
};
