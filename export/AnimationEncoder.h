// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

// Writes an animation to a file, frame by frame as the frames are drawn, so that their
// pictures are never all held. Every frame has the size the encoder was made for and shows
// for its own delay. Finish() puts the file in place; an encoder destroyed before that,
// cancelled or failed, leaves no file behind, nor a file that was there before changed.
class AnimationEncoder {
public:
    virtual ~AnimationEncoder() = default;

    // Adds the next frame, shown for delayMs (> 0). `changed` holds every pixel that differs
    // from the frame before; it is ignored for the first frame, which is written whole. False
    // once writing has failed: ErrorString() then says why, and Finish() fails too.
    virtual bool AddFrame(const QImage &frame, int delayMs, const QRect &changed) = 0;
    // Writes the end of the file and puts it in place. False on failure, with no file.
    virtual bool Finish() = 0;

    QString ErrorString() const { return error_; }
    int FrameCount() const { return frames_; }

protected:
    QString error_;
    int frames_ = 0;
};

enum class AnimationFormat { Gif, Webp };

// An encoder writing `path` in `format`, frames of `size`. When the file cannot be opened, the
// encoder's ErrorString() says so at once and every call fails.
std::unique_ptr<AnimationEncoder> MakeAnimationEncoder(AnimationFormat format, const QString &path, QSize size);

// The smallest rectangle holding every pixel in which two pictures of one size differ; empty
// when they are the same.
QRect ChangedRect(const QImage &before, const QImage &after);
