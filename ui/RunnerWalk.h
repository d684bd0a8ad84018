// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunnerAnimation.h"

#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

// The runner's walk along the found route, ticked by AnimationTimer: it walks, arrives and
// spins on the destination until it is stopped. It goes on under the program's dialogs.
class RunnerWalk : public QObject {
    Q_OBJECT

public:
    RunnerWalk(RunnerState &runner, PathBuffer &path, MazePicture &picture, const SpriteStrips &strips,
               QObject *parent = nullptr);

    // AnimationTimer: 1 to 100 ms a tick, as the Animation speed slider sets it.
    QTimer *Timer() const { return timer_; }

    // Sets the runner on the first route cell and the timer going.
    void Start();
    void Stop();
    // One step of the walk, or of the spin after it.
    void Tick();
    // Brings the runner to the destination at once: the route is drawn and it spins there.
    void Skip();
    // Set off and not arrived yet.
    bool Walking() const { return walking_; }
    // End skips the walk while `page` shows.
    void TakeKeysOn(QWidget *page) { page_ = page; }

signals:
    // The picture changed and is to be repainted.
    void Changed();
    void WalkingChanged(bool walking);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetWalking(bool walking);

    RunnerState &runner_;
    PathBuffer &path_;
    MazePicture &picture_;
    const SpriteStrips &strips_;
    QTimer *timer_;
    QPointer<QWidget> page_;
    bool walking_ = false;
};
