// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayController.h"

#include "PageKeys.h"
#include "WorkProgress.h"

#include <QTimer>

#include <cmath>

// The filter on the whole application sees every window being shown or hidden and every key press.
ReplayController::ReplayController(MazePicture &picture, QObject *parent)
    : QObject(parent), picture_(picture), timer_(new QTimer(this))
{
    timer_->setObjectName("ReplayTimer");
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &ReplayController::Tick);
    // SetPace also sets the timer's interval, which must happen before any start.
    SetPace(StartingPace);
    qApp->installEventFilter(this);
}

void ReplayController::Start(const SearchRecord &record)
{
    // Start checks the dialogs at once, so a replay begun under an open dialog waits from its
    // first tick.
    playback_.Begin(record);
    paused_ = false;
    FollowTheDialogs();
    UpdateTimer();
    emit StateChanged();
}

void ReplayController::Abandon()
{
    if (!InProgress())
        return;
    playback_.Finish();
    held_.Drop();
    paused_ = false;
    UpdateTimer();
    emit StateChanged();
}

bool ReplayController::Running() const
{
    return InProgress() && !paused_ && !underDialog_;
}

void ReplayController::SetPace(double stepsPerSecond)
{
    // The negated comparison rejects NaN as well as zero and negative paces. The interval is 1000
    // / pace rounded: 4 steps/s gives 250 ms. At 5000 steps/s it would round to 0, so the floor of
    // 1 ms applies.
    if (!(stepsPerSecond > 0))
        return;
    pace_ = stepsPerSecond;
    timer_->setInterval(std::max(1, static_cast<int>(std::lround(1000 / stepsPerSecond))));
    emit StateChanged();
}

void ReplayController::TogglePause()
{
    if (paused_)
        Continue();
    else
        Pause();
}

void ReplayController::Pause()
{
    if (!InProgress() || paused_)
        return;
    paused_ = true;
    UpdateTimer();
    emit StateChanged();
    // Only an explicit pause emits PausedByUser; the pause that Seek makes does not.
    emit PausedByUser();
}

void ReplayController::Continue()
{
    if (!InProgress() || !paused_)
        return;
    paused_ = false;
    UpdateTimer();
    emit StateChanged();
}

void ReplayController::Step()
{
    if (!InProgress())
        return;
    // A step from the last position ends the replay instead of moving past it.
    if (Position() == StepCount()) {
        Finish();
        return;
    }
    Seek(Position() + 1);
}

void ReplayController::StepBack()
{
    if (InProgress())
        Seek(Position() > 1 ? Position() - 1 : Position());
}

void ReplayController::Seek(std::size_t position)
{
    if (!InProgress())
        return;
    // Pausing first stops the timer from stepping away from the chosen position.
    if (!paused_) {
        paused_ = true;
        UpdateTimer();
        emit StateChanged();
    }
    ShowSteps(std::min(position, StepCount()), true);
}

void ReplayController::ShowResult()
{
    if (!InProgress())
        return;
    ShowSteps(StepCount(), false);
    Finish();
}

void ReplayController::Tick()
{
    if (!Running())
        return;
    // At the last step one more tick finishes, so the final step stays on screen for one interval.
    if (Position() == StepCount())
        Finish();
    else
        ShowSteps(Position() + 1, false);
}

void ReplayController::ShowSteps(std::size_t shown, bool byHand)
{
    const bool spritesWiped = playback_.ShowSteps(shown, picture_);
    emit StepsShown(spritesWiped, byHand);
}

void ReplayController::Finish()
{
    playback_.Finish();
    paused_ = false;
    UpdateTimer();
    emit StateChanged();
    emit Finished();
}

// A modal dialog, a message box or the progress of a load or save (not modal, but holding the
// window all the same): the replay waits under it.
void ReplayController::FollowTheDialogs()
{
    underDialog_ = QApplication::activeModalWidget() != nullptr || WorkProgressShown();
    UpdateTimer();
}

void ReplayController::UpdateTimer()
{
    // A running timer is left alone, since start would restart its interval and delay the next
    // step.
    if (!Running())
        timer_->stop();
    else if (!timer_->isActive())
        timer_->start();
}

void ReplayController::TakeKeysOn(QWidget *page, QWidget *ownKeys)
{
    page_ = page;
    ownKeys_ = ownKeys;
}

bool ReplayController::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow()) {
        // Qt counts a window as modal once it is shown; look again when this event is done.
        QTimer::singleShot(0, this, &ReplayController::FollowTheDialogs);
        const auto *window = static_cast<QWidget *>(watched);
        // Sets underDialog_ immediately for a modal or progress window, so no tick slips in before
        // the deferred check. That check alone clears it once the window hides.
        if (type == QEvent::Show && (window->windowModality() != Qt::NonModal || IsWorkProgress(window))) {
            underDialog_ = true;
            UpdateTimer();
        }
    }
    // Keys only: while the window is taken down, the page may be half destroyed.
    if (type == QEvent::KeyPress && InProgress() && !keysLent_ && HandleKey(PlainKeyOnPage(event, page_)))
        return true;
    return QObject::eventFilter(watched, event);
}

bool ReplayController::HandleKey(int key)
{
    const QWidget *focus = QApplication::focusWidget();
    // While focus is inside ownKeys_, Space and the arrow keys are left to that widget. End is
    // always taken.
    const bool theirs = ownKeys_ && focus && ownKeys_->isAncestorOf(focus);
    switch (key) {
    case Qt::Key_Space:
        if (!theirs)
            TogglePause();
        return !theirs;
    case Qt::Key_Right:
        if (!theirs)
            Step();
        return !theirs;
    case Qt::Key_Left:
        if (!theirs)
            StepBack();
        return !theirs;
    case Qt::Key_End:
        ShowResult();
        return true;
    default:
        return false;
    }
}
