// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SearchPlayback.h"

#include <algorithm>

// Copies the record, derives its steps and sets fresh tints with shown_ at 0. The first ShowSteps
// therefore always walks forward from an empty picture.
void SearchPlayback::Begin(const SearchRecord &record)
{
    record_ = record;
    steps_ = ReplayStepsOf(record_);
    shown_ = 0;
    tints_ = ReplayTints(record_.Area, record_.TakesFromQueue());
    inProgress_ = true;
}

// Moves one step at a time toward k. Going forward applies step shown_; going back undoes step
// shown_ - 1. changed_ gathers only the cells these steps touch, so the picture repaints just
// those cells.
bool SearchPlayback::ShowSteps(std::size_t k, MazePicture &picture)
{
    k = std::min(k, steps_.size());
    changed_.clear();
    for (; shown_ < k; ++shown_)
        AdvanceTints(tints_, record_, steps_[shown_], &changed_);
    for (; shown_ > k; --shown_)
        RetreatTints(tints_, record_, steps_, shown_ - 1, &changed_);
    return picture.ShowTintChanges(tints_, changed_);
}
