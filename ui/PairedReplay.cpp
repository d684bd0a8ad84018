// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PairedReplay.h"

// Each side's connections capture its index, so one handler serves both sides.
PairedReplay::PairedReplay(MazePicture &left, MazePicture &right, QObject *parent)
    : QObject(parent), replays_{new ReplayController(left, this), new ReplayController(right, this)}
{
    for (int side = 0; side < 2; ++side) {
        connect(Side(side), &ReplayController::StepsShown, this, [this, side] {
            // Only the leader's steps move the follower. The follower's own StepsShown, caused by
            // the Seek in Follow, is still passed on, but it does not call Follow again.
            if (side == leader_)
                Follow();
            emit StepsShown(side);
        });
        connect(Side(side), &ReplayController::Finished, this, [this, side] {
            // The follower finishes when the leader's handler calls its ShowResult, and that
            // Finished is ignored here.
            if (side != leader_)
                return;
            Side(1 - side)->ShowResult();
            emit Finished();
        });
    }
}

void PairedReplay::Start(const SearchRecord &left, const SearchRecord &right)
{
    Abandon();
    Side(0)->Start(left);
    Side(1)->Start(right);
    // A tie goes to the left: 30 steps against 30 makes side 0 the leader.
    const int leader = Side(1)->StepCount() > Side(0)->StepCount() ? 1 : 0;
    const bool changed = leader != leader_;
    leader_ = leader;
    // The follower takes no steps of its own: the leader's steps show it.
    Side(1 - leader_)->Pause();
    if (changed)
        emit LeaderChanged(Leader());
}

void PairedReplay::Abandon()
{
    Side(0)->Abandon();
    Side(1)->Abandon();
}

bool PairedReplay::WaitsAtEnd(int side) const
{
    // For example, a follower of 25 steps still in progress, with the leader at step 40, waits at
    // its end.
    return side != leader_ && Side(side)->InProgress() && Leader()->Position() > Side(side)->StepCount();
}

void PairedReplay::Follow()
{
    ReplayController *follower = Side(1 - leader_);
    // Clamped to the follower's length, so a leader at step 40 leaves a 25-step follower showing
    // all 25.
    follower->Seek(std::min(Leader()->Position(), follower->StepCount()));
}
