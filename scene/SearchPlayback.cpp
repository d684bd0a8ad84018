// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SearchPlayback.h"

#include <algorithm>

void SearchPlayback::Begin(const SearchRecord &record)
{
    record_ = record;
    steps_ = ReplayStepsOf(record_);
    shown_ = 0;
    tints_ = {};
    inProgress_ = true;
}

bool SearchPlayback::ShowSteps(std::size_t k, MazePicture &picture)
{
    k = std::min(k, steps_.size());
    // A step forward adds to what is shown; any other move computes it from the start, so
    // stepping back needs no undo of its own.
    if (k == shown_ + 1)
        AdvanceTints(tints_, record_, steps_[shown_]);
    else
        tints_ = TintsAfterSteps(record_, steps_, k);
    shown_ = k;
    return picture.ShowTints(tints_);
}
