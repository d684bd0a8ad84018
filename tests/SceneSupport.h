// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ImageCatalogue.h"

#include <QColor>
#include <QImage>

// Strips of solid frames whose colour tells strip and frame apart in a picture:
// red channel = strip (1 runner, 2 spinning runner, 3 marker), green = frame.
inline SpriteStrip SolidStrip(int strip, int width, int height, int frames)
{
    SpriteStrip result{width, height, {}};
    for (int f = 0; f < frames; ++f) {
        QImage frame(width, height, QImage::Format_ARGB32_Premultiplied);
        frame.fill(QColor(strip, f, 200));
        result.Frames << frame;
    }
    return result;
}

inline SpriteStrips SolidStrips()
{
    return {SolidStrip(1, 30, 36, 4), SolidStrip(2, 30, 42, 9), SolidStrip(3, 30, 43, 7), SolidStrip(4, 80, 96, 4)};
}

struct SpriteSeen {
    int strip = 0; // 0: none
    int frame = -1;
    QRect rect;
};

// Where the solid strip `strip` shows in the picture (its bounding box) and with which frame.
inline SpriteSeen FindSprite(const QImage &picture, int strip)
{
    SpriteSeen seen;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qBlue(pixel) == 200 && qRed(pixel) == strip) {
                seen.strip = strip;
                seen.frame = qGreen(pixel);
                seen.rect |= QRect(x, y, 1, 1);
            }
        }
    }
    return seen;
}
