// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReplayController.h"

#include <QObject>

#include <array>

// Two replays in step, one step of each a tick. The longer record leads, with its own timer,
// pace and keys; the other shows as many of its steps as the leader has shown, and once it
// has shown them all waits at its end until the leader is done.
class PairedReplay : public QObject {
    Q_OBJECT

public:
    PairedReplay(MazePicture &left, MazePicture &right, QObject *parent = nullptr);

    // Plays both from before their first steps; the left leads when they are as long.
    void Start(const SearchRecord &left, const SearchRecord &right);
    // Ends both where they stand.
    void Abandon();
    bool InProgress() const { return Leader()->InProgress(); }

    // 0 left, 1 right.
    ReplayController *Side(int side) const { return replays_[static_cast<std::size_t>(side)]; }
    ReplayController *Leader() const { return Side(leader_); }
    int LeaderSide() const { return leader_; }
    // Whether the side has shown its last step while the leader goes on.
    bool WaitsAtEnd(int side) const;

signals:
    // A new leader: whoever shows the pair's controls follows it from now on.
    void LeaderChanged(ReplayController *leader);
    // The side's picture shows other steps.
    void StepsShown(int side);
    // The leader played to its end; so has the other.
    void Finished();

private:
    void Follow();

    std::array<ReplayController *, 2> replays_;
    int leader_ = 0;
};
