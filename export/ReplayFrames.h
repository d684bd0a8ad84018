// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExportOptions.h"
#include "MazePicture.h"
#include "MazeViewComposer.h"
#include "RunnerAnimation.h"
#include "SearchPlayback.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>

// What a replay is made from: the window's state, read once when the frames are made.
struct ReplaySource {
    const MazeGrid &grid;
    // Its textures are used; what it shows now is not.
    const MazePicture &picture;
    const SpriteStrips &strips;
    // The runner's speed is taken from it.
    const RunnerState &runner;
    const PathBuffer &path;
    const SearchRecord &record;
    CellXY goal;
};

// The words under the pictures: step i's sentence, and the line under the runner's walk.
struct ReplayCaptions {
    std::function<QString(const SearchPlayback &, std::size_t)> step;
    QString walk;
};

// The frames of a replay, one at a time, as an animation shows them: on a maze drawn afresh,
// with the runner on the start and the marker on the destination, one frame a step from the
// first step to the last, then optionally one a tick of the runner's walk up to the drawn
// route. Each frame is the searched area at the chosen scale, crisp, with the caption under
// it. Only the picture being drawn is held, never the frames.
class ReplayFrames {
public:
    ReplayFrames(const ReplaySource &source, const AnimationOptions &options, ReplayCaptions captions);

    // The size of every frame.
    QSize FrameSize() const;
    // About how many frames there are: exact without the walk.
    std::size_t FramesExpected() const;
    // Draws the next frame and says how long it shows; false after the last.
    bool Next(QImage &frame, int &delayMs);
    // The frame last drawn was the last.
    bool AtEnd() const { return atEnd_; }

    // The size of the frames for an area of `pixels` at the options' scale, with or without
    // captions.
    static QSize FrameSize(QSize pixels, const AnimationOptions &options);
    // The picture pixels of the cells a search in `record` could enter.
    static QRect AreaPixels(const SearchRecord &record);

private:
    bool NextStep(QString &caption);
    bool NextWalkTick(QString &caption);
    QImage Compose(const QString &caption) const;

    const MazeGrid &grid_;
    MazePicture picture_;
    // Keeps its scaled tiles from frame to frame.
    mutable MazeViewComposer composer_;
    const SpriteStrips &strips_;
    RunnerState runner_;
    PathBuffer path_;
    SearchPlayback playback_;
    AnimationOptions options_;
    ReplayCaptions captions_;
    QRect area_;
    bool walkStarted_ = false;
    bool atEnd_ = false;
};
