// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunnerWalk.h"

#include "PageKeys.h"

#include <QTimer>

// The timer is parented to this object, so Qt deletes it with the walk. The event filter is
// installed on the whole application, so End is seen whichever widget has the focus.
RunnerWalk::RunnerWalk(RunnerState &runner, PathBuffer &path, MazePicture &picture, const SpriteStrips &strips,
                       QObject *parent)
    : QObject(parent), runner_(runner), path_(path), picture_(picture), strips_(strips), timer_(new QTimer(this))
{
    timer_->setObjectName("AnimationTimer");
    timer_->setTimerType(Qt::PreciseTimer);
    // 100 ms a tick until the speed slider sets another interval.
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &RunnerWalk::Tick);
    qApp->installEventFilter(this);
}

void RunnerWalk::Start()
{
    StartRunner(runner_, path_);
    timer_->start();
    SetWalking(true);
}

void RunnerWalk::Stop()
{
    timer_->stop();
    SetWalking(false);
}

void RunnerWalk::Tick()
{
    AnimationTick(runner_, path_, picture_, strips_);
    emit Changed();
    // Walking ends on arrival, but the timer keeps running, so later ticks spin the runner at the
    // destination until Stop.
    if (runner_.Arrived == 1)
        SetWalking(false);
}

void RunnerWalk::Skip()
{
    if (!walking_)
        return;
    FinishWalk(runner_, path_, picture_);
    // The extra tick emits Changed and checks runner_.Arrived again, so the walking state follows
    // the jump.
    Tick();
}

void RunnerWalk::SetWalking(bool walking)
{
    // std::exchange returns the old value, so WalkingChanged is emitted only when the state flips,
    // not on a repeated Stop or arrival.
    if (std::exchange(walking_, walking) != walking)
        emit WalkingChanged(walking);
}

bool RunnerWalk::eventFilter(QObject *watched, QEvent *event)
{
    // Keys only: while the window is taken down, the page may be half destroyed.
    if (event->type() == QEvent::KeyPress && walking_ && PlainKeyOnPage(event, page_) == Qt::Key_End) {
        Skip();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
