// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazePicture.h"
#include "SearchRecord.h"
#include "SearchReplay.h"

#include <cstddef>
#include <vector>

// Plays a search's record back on the maze picture, a step at a time, forward and back.
class SearchPlayback {
public:
    // Starts over with the record; no step is shown yet.
    void Begin(const SearchRecord &record);
    // Ends the playback; its marks stay on the picture.
    void Finish() { inProgress_ = false; }
    bool InProgress() const { return inProgress_; }

    std::size_t StepCount() const { return steps_.size(); }
    // How many steps are shown, 0 to StepCount(); the last of them is the current one.
    std::size_t Shown() const { return shown_; }
    // Shows the first k steps (k is kept within 0 to StepCount()). Back or forth, the picture
    // is the one the playback first showed at k; the cost is that of the steps between, not
    // of the area. True when sprites are to be drawn again.
    bool ShowSteps(std::size_t k, MazePicture &picture);
    // Shows the current steps again, after the picture has been redrawn.
    void ShowAgain(MazePicture &picture) { picture.ShowTints(tints_); }

    // Step i, 0 to StepCount() - 1.
    const ReplayStep &Step(std::size_t i) const { return steps_[i]; }
    const SearchRecord &Record() const { return record_; }

private:
    SearchRecord record_;
    std::vector<ReplayStep> steps_;
    std::size_t shown_ = 0;
    ReplayTints tints_;
    // The cells the last move changed.
    std::vector<CellXY> changed_;
    bool inProgress_ = false;
};
