// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayBar.h"

#include "ReplayController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Distance is measured on a log scale, so the ratio decides. A pace of 3 is nearer a stop of 2
// (ratio 1.5) than a stop of 5 (ratio about 1.67). The strict comparison means a tie keeps the
// earlier stop.
int NearestStop(double pace)
{
    int nearest = 0;
    for (int i = 1; i < int(ReplayController::PaceStops.size()); ++i) {
        if (std::abs(std::log(ReplayController::PaceStops[i] / pace))
            < std::abs(std::log(ReplayController::PaceStops[nearest] / pace)))
            nearest = i;
    }
    return nearest;
}

// The widest of the texts a label or button shows, so that the row never shifts.
int WidestText(const QWidget *widget, const QStringList &texts)
{
    // Measured in the widget's own font, so the result fits that label or button as it is drawn.
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(text));
    return widest;
}

} // namespace

QString PaceText(double stepsPerSecond)
{
    // The default QLocale formats the number, so 0.5 reads "0,5" where a comma is the decimal
    // separator.
    return ReplayBar::tr("%1 steps/s").arg(QLocale().toString(stepsPerSecond));
}

ReplayBar::ReplayBar(QWidget *parent) : QWidget(parent)
{
    setObjectName("ReplayBar");
    setAccessibleName(tr("Replay"));
    // The page decides the width; the position slider gives way first.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The buttons, the pace and the sign in the first row; the position has the second to
    // itself, so that dragging it can pick out single steps.
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(0);
    auto *layout = new QHBoxLayout;
    layout->setSpacing(4);
    auto *positionRow = new QHBoxLayout;
    positionRow->setSpacing(4);
    rows->addLayout(layout);
    rows->addLayout(positionRow);

    // Buttons join the first row in the order they are made: step back, pause, step, show the
    // result.
    const auto button = [this, layout](QToolButton *&to, const char *name, const QString &caption,
                                       const QString &description) {
        to = new QToolButton(this);
        to->setObjectName(name);
        to->setText(caption);
        to->setAccessibleDescription(description);
        // StrongFocus lets the buttons take focus by click as well as by Tab.
        to->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(to);
    };
    button(StepBackButton, "ReplayStepBack", tr("Step back"), tr("Shows the step before; the replay pauses"));
    button(PauseButton, "ReplayPause", tr("Pause"), tr("Pauses the replay, or lets it go on"));
    button(StepButton, "ReplayStep", tr("Step"), tr("Shows the next step; the replay pauses"));
    button(ShowResultButton, "ReplayShowResult", tr("Show the result"),
           tr("Shows every step at once and ends the replay"));
    // The width is the hint less the width of "Pause", plus the wider of the two captions. With a
    // hint of 60, "Pause" at 35 and "Continue" at 50, the minimum width is 75.
    PauseButton->setMinimumWidth(PauseButton->sizeHint().width() - WidestText(PauseButton, {tr("Pause")})
                                 + WidestText(PauseButton, {tr("Pause"), tr("Continue")}));
    // Each click acts on whichever controller is attached when it happens.
    connect(StepBackButton, &QToolButton::clicked, this, [this] { controller_->StepBack(); });
    connect(PauseButton, &QToolButton::clicked, this, [this] { controller_->TogglePause(); });
    connect(StepButton, &QToolButton::clicked, this, [this] { controller_->Step(); });
    connect(ShowResultButton, &QToolButton::clicked, this, [this] { controller_->ShowResult(); });

    PositionSlider = new QSlider(Qt::Horizontal, this);
    PositionSlider->setObjectName("ReplayPosition");
    PositionSlider->setAccessibleName(tr("Replay position"));
    PositionSlider->setAccessibleDescription(tr("The step shown; moving it pauses the replay and shows that step"));
    PositionSlider->setMinimumWidth(40);
    positionRow->addWidget(PositionSlider, 1);
    PositionLabel = new QLabel(this);
    PositionLabel->setObjectName("ReplayPositionLabel");
    positionRow->addWidget(PositionLabel);
    // Fires for drags and clicks alike. FollowPosition blocks this signal while it sets the value,
    // so following the replay never seeks.
    connect(PositionSlider, &QSlider::valueChanged, this, &ReplayBar::PositionMoved);
    // The stretch after the buttons pushes the pace slider and its label to the row's right end.
    layout->addStretch(1);

    PaceSlider = new QSlider(Qt::Horizontal, this);
    PaceSlider->setObjectName("ReplayPace");
    PaceSlider->setAccessibleName(tr("Replay pace"));
    PaceSlider->setAccessibleDescription(tr("How many steps a second the replay shows"));
    // One slider position per pace stop; the value is the index into PaceStops.
    PaceSlider->setRange(0, int(ReplayController::PaceStops.size()) - 1);
    PaceSlider->setPageStep(1);
    PaceSlider->setTickPosition(QSlider::TicksBelow);
    PaceSlider->setFixedWidth(72);
    layout->addWidget(PaceSlider);
    PaceLabel = new QLabel(this);
    PaceLabel->setObjectName("ReplayPaceLabel");
    // Sized for the texts of 0.5 and 50 steps/s, so the label keeps its width as the pace changes
    // between them.
    PaceLabel->setMinimumWidth(WidestText(PaceLabel, {PaceText(0.5), PaceText(50)}));
    layout->addWidget(PaceLabel);
    connect(PaceSlider, &QSlider::valueChanged, this, &ReplayBar::PaceMoved);

    PausedLabel = new QLabel(tr("Paused"), this);
    PausedLabel->setObjectName("ReplayPausedLabel");
    QFont bold = PausedLabel->font();
    bold.setBold(true);
    PausedLabel->setFont(bold);
    // Its room stays while it is hidden, so nothing moves when the replay pauses.
    QSizePolicy keep = PausedLabel->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    PausedLabel->setSizePolicy(keep);
    // Index 4 sits after the four buttons and before the stretch, so the sign appears next to the
    // buttons.
    layout->insertWidget(4, PausedLabel);
    // A single-shot timer catches up a position update that FollowPositionSoon put off.
    followSoon_.setSingleShot(true);
    connect(&followSoon_, &QTimer::timeout, this, &ReplayBar::FollowPosition);
    hide();
}

void ReplayBar::Attach(ReplayController *controller)
{
    // Drops every connection from the old controller to this bar, including the lambda below,
    // whose context is this.
    if (controller_)
        disconnect(controller_, nullptr, this, nullptr);
    controller_ = controller;
    connect(controller, &ReplayController::StateChanged, this, &ReplayBar::FollowState);
    // Steps taken by hand update the bar at once; steps from the timer are throttled.
    connect(controller, &ReplayController::StepsShown, this, [this](bool, bool byHand) {
        if (byHand)
            FollowPosition();
        else
            FollowPositionSoon();
    });
    // Brings the bar in line with the new controller at once, including whether it shows.
    FollowState();
}

void ReplayBar::FollowState()
{
    const bool paused = controller_->Paused();
    PauseButton->setText(paused ? tr("Continue") : tr("Pause"));
    PausedLabel->setVisible(paused);
    // Without the blocker, setting the slider would call PaceMoved. That would replace the
    // controller's pace with the nearest stop.
    const QSignalBlocker quiet(PaceSlider);
    PaceSlider->setValue(NearestStop(controller_->Pace()));
    PaceLabel->setText(PaceText(controller_->Pace()));
    FollowPosition();
    // The bar shows exactly while the controller has a replay in progress.
    setVisible(controller_->InProgress());
}

// A running replay at its fastest takes a step every few milliseconds; laying out and
// painting the bar costs more than a step, and the eye follows no faster than this.
void ReplayBar::FollowPositionSoon()
{
    // For example, a call 15 ms after the last update starts the timer for the remaining 25 ms.
    // Calls in between find it active and do nothing, and FollowPosition stops it whenever it
    // runs.
    constexpr int PeriodMs = 40;
    if (sinceFollowed_.isValid() && sinceFollowed_.elapsed() < PeriodMs) {
        if (!followSoon_.isActive())
            followSoon_.start(PeriodMs - static_cast<int>(sinceFollowed_.elapsed()));
        return;
    }
    FollowPosition();
}

void ReplayBar::FollowPosition()
{
    // Any update, on time or by hand, cancels a pending one and restarts the 40 ms period.
    followSoon_.stop();
    sinceFollowed_.start();
    const auto steps = static_cast<int>(controller_->StepCount());
    const auto shown = static_cast<int>(controller_->Position());
    // Blocked so that setRange and setValue do not reach PositionMoved, whose Seek would pause the
    // replay.
    const QSignalBlocker quiet(PositionSlider);
    // Re-measured only when the step count changes, with the count in both places. For 120 steps
    // it is "Step 120 of 120", the widest text the label will show for that count.
    if (PositionSlider->maximum() != steps)
        PositionLabel->setMinimumWidth(WidestText(PositionLabel, {tr("Step %1 of %2").arg(steps).arg(steps)}));
    PositionSlider->setRange(0, steps);
    PositionSlider->setValue(shown);
    PositionLabel->setText(tr("Step %1 of %2").arg(shown).arg(steps));
}

void ReplayBar::PositionMoved(int position)
{
    // Seek pauses a running replay before showing the chosen step.
    controller_->Seek(static_cast<std::size_t>(position));
}

void ReplayBar::PaceMoved(int stop)
{
    // The slider's range matches PaceStops' indices, so any value it sends is a valid stop.
    controller_->SetPace(ReplayController::PaceStops[static_cast<std::size_t>(stop)]);
}
