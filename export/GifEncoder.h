// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationEncoder.h"

#include <QSaveFile>

struct GifFileType;
struct liq_attr;

// An animated GIF that loops: each frame stores only its changed rectangle, with a palette
// of its own made by libimagequant, and giflib writes it out as it comes. Within the
// rectangle, the pixels that stayed as they were are transparent: long runs of one index,
// which the GIF's compression shrinks to almost nothing.
class GifEncoder : public AnimationEncoder {
public:
    GifEncoder(const QString &path, QSize size);
    ~GifEncoder() override;
    GifEncoder(const GifEncoder &) = delete;
    GifEncoder &operator=(const GifEncoder &) = delete;

    bool AddFrame(const QImage &frame, int delayMs, const QRect &changed) override;
    bool Finish() override;

private:
    bool WriteHeader();
    bool WriteDelay(int delayMs, int transparent);
    bool WriteRect(const QImage &frame, const QRect &rect, int delayMs);
    bool Failed(const QString &what, int gifError);
    void Close();

    QSaveFile file_;
    QSize size_;
    GifFileType *gif_ = nullptr;
    liq_attr *quantiser_ = nullptr;
    // GIF counts delays in hundredths of a second: what rounding has left over, in ms.
    int delayCarryMs_ = 0;
    // The frame before, as the file shows it: what a pixel left transparent shows.
    QImage previous_;
};
