// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationEncoder.h"

#include <QString>

struct WebPAnimEncoder;

// A lossless animated WebP that loops, made by libwebp's WebPAnimEncoder, which finds each
// frame's changed part itself. The encoded frames are held (small) until Finish() writes them.
class WebpEncoder : public AnimationEncoder {
public:
    WebpEncoder(const QString &path, QSize size);
    ~WebpEncoder() override;
    WebpEncoder(const WebpEncoder &) = delete;
    WebpEncoder &operator=(const WebpEncoder &) = delete;

    bool AddFrame(const QImage &frame, int delayMs, const QRect &changed) override;
    bool Finish() override;

private:
    bool Failed(const QString &what);

    QString path_;
    QSize size_;
    WebPAnimEncoder *encoder_ = nullptr;
    // When the next frame starts, in ms from the first.
    int timestampMs_ = 0;
};
