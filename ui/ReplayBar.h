// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;
class ReplayController;

// The controls of a replay in one row: step back, pause or continue, step, show the result,
// the position, the pace and a sign while it is paused. It shows while its controller has a
// replay in progress and hides when that ends.
class ReplayBar : public QWidget {
    Q_OBJECT

public:
    explicit ReplayBar(QWidget *parent = nullptr);

    // The replay the bar shows and works; the bar follows it from now on, and no longer the
    // one it followed before.
    void Attach(ReplayController *controller);

    QToolButton *StepBackButton = nullptr;
    QToolButton *PauseButton = nullptr;
    QToolButton *StepButton = nullptr;
    QToolButton *ShowResultButton = nullptr;
    QSlider *PositionSlider = nullptr;
    QLabel *PositionLabel = nullptr;
    QSlider *PaceSlider = nullptr;
    QLabel *PaceLabel = nullptr;
    QLabel *PausedLabel = nullptr;

private:
    void FollowState();
    void FollowPosition();
    void FollowPositionSoon();
    void PositionMoved(int position);
    void PaceMoved(int stop);

    QPointer<ReplayController> controller_;
    QElapsedTimer sinceFollowed_;
    QTimer followSoon_;
};

// "2 steps/s", in the user's language.
QString PaceText(double stepsPerSecond);
