// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HeldMessages.h"
#include "SearchPlayback.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

class QTimer;
class QWidget;

// One replay of a recorded search on a picture: its position, its own timer and pace, the
// user's pause, and the search's messages, held back until the replay ends. While a modal
// dialog of the program is open, a running replay waits; it goes on when the dialog closes.
//
// Whoever shows the replay draws the sprites and repaints on StepsShown, and on Finished
// lets the held messages out and goes on with what follows the replay.
class ReplayController : public QObject {
    Q_OBJECT

public:
    // The paces the replay bar offers, in steps a second.
    static constexpr std::array<double, 7> PaceStops{0.5, 1, 2, 5, 10, 20, 50};
    static constexpr double StartingPace = 2;

    explicit ReplayController(MazePicture &picture, QObject *parent = nullptr);

    // Where the search's messages go while it is replayed.
    UserMessages &Held() { return held_; }
    // Passes the held messages on, in order; they are gone from here then.
    void ReleaseHeld(UserMessages &to) { held_.Release(to); }

    // Plays `record` from before its first step, at the current pace.
    void Start(const SearchRecord &record);
    // Ends the replay where it stands, without Finished; the held messages are dropped.
    void Abandon();

    bool InProgress() const { return playback_.InProgress(); }
    // Paused by the user, not merely waiting for a dialog.
    bool Paused() const { return paused_; }
    // Taking steps by itself now.
    bool Running() const;
    const SearchPlayback &Playback() const { return playback_; }
    std::size_t Position() const { return playback_.Shown(); }
    std::size_t StepCount() const { return playback_.StepCount(); }

    // Steps a second, above 0; it stays for later replays.
    double Pace() const { return pace_; }
    void SetPace(double stepsPerSecond);
    QTimer *Timer() const { return timer_; }

    void TogglePause();
    void Pause();
    void Continue();
    // One step on, paused; from the last step, the result.
    void Step();
    // One step back, paused; the first step is as far back as it goes.
    void StepBack();
    // Pauses and shows the first `position` steps, 0 to StepCount().
    void Seek(std::size_t position);
    // Shows every step and ends the replay.
    void ShowResult();
    // What the timer does: the next step, or past the last the end.
    void Tick();
    // Shows the current steps again, on a picture drawn anew.
    void ShowAgain() { playback_.ShowAgain(picture_); }

    // Space, Right, Left and End work the replay while `page` shows; but Space, Left and
    // Right go to a control within `ownKeys` that has the focus.
    void TakeKeysOn(QWidget *page, QWidget *ownKeys = nullptr);
    // While lent, the keys go to the page as if no replay were in progress.
    void LendKeys(bool lent) { keysLent_ = lent; }

signals:
    // The picture shows other steps. `spritesWiped`: a changed cell lay under a sprite.
    // `byHand`: the user asked for this step, so it is worth announcing.
    void StepsShown(bool spritesWiped, bool byHand);
    // The user paused it.
    void PausedByUser();
    // Started, paused, continued, ended or a new pace.
    void StateChanged();
    // Played to its end; the held messages wait for ReleaseHeld.
    void Finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowSteps(std::size_t shown, bool byHand);
    void Finish();
    void FollowTheDialogs();
    void UpdateTimer();
    bool HandleKey(int key);

    MazePicture &picture_;
    SearchPlayback playback_;
    HeldMessages held_;
    QTimer *timer_;
    double pace_ = StartingPace;
    bool paused_ = false;
    bool underDialog_ = false;
    bool keysLent_ = false;
    QPointer<QWidget> page_;
    QPointer<QWidget> ownKeys_;
};
