// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"

#include <QObject>

#include <vector>

class MessageStrip;
class ReplayController;

// Ask me at each fork: a replay of the search pauses before it leaves a cell with two or
// more open directions, and asks on the strip where it goes next. A click, or Space or Enter
// on the cell cursor, answers; then the replay goes on. Step, Continue and Show the result
// pass the question by.
class ForkQuestions : public QObject {
    Q_OBJECT

public:
    ForkQuestions(MessageStrip *strip, ReplayController *replay, QObject *parent = nullptr);

    void SetOn(bool on) { on_ = on; }
    bool On() const { return on_; }
    // The replay just started shows a search made on `grid`: ask at its forks.
    void AskDuring(const MazeGrid &grid);
    bool Waiting() const { return waiting_; }
    void Answer(CellXY cell);

private:
    void StepsShown(bool byHand);
    void StopAsking();

    MessageStrip *strip_;
    ReplayController *replay_;
    bool on_ = false;
    // For each step of the replay asked during, whether it leaves a fork; empty for none.
    std::vector<bool> forks_;
    bool waiting_ = false;
};
