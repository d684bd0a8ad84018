// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewScale.h"

#include <cmath>

namespace {

// Zooms that differ by less than this are one: a fitted zoom is a ratio of sizes.
constexpr double SameZoom = 1e-9;

} // namespace

double ZoomInStep(double zoom)
{
    for (const int percent : ZoomStepsPercent) {
        if (percent / 100.0 > zoom + SameZoom)
            return percent / 100.0;
    }
    return zoom;
}

double ZoomOutStep(double zoom)
{
    for (auto step = ZoomStepsPercent.rbegin(); step != ZoomStepsPercent.rend(); ++step) {
        if (*step / 100.0 < zoom - SameZoom)
            return *step / 100.0;
    }
    return zoom;
}

bool IsWholeNumberZoom(double zoom)
{
    return zoom >= 1 && std::abs(zoom - std::round(zoom)) < SameZoom;
}

int PicturePixelOf(int device, double scale)
{
    return static_cast<int>(std::floor((device + 0.5) / scale));
}

int FirstDevicePixelOf(int picture, double scale)
{
    // The estimate is off by one at most where rounding bites; the mapping itself decides.
    int device = static_cast<int>(std::ceil(picture * scale - 0.5));
    while (PicturePixelOf(device - 1, scale) >= picture)
        --device;
    while (PicturePixelOf(device, scale) < picture)
        ++device;
    return device;
}

QRect DeviceRectOf(const QRect &picture, double scale)
{
    const QPoint topLeft(FirstDevicePixelOf(picture.left(), scale), FirstDevicePixelOf(picture.top(), scale));
    const QPoint end(FirstDevicePixelOf(picture.right() + 1, scale), FirstDevicePixelOf(picture.bottom() + 1, scale));
    return QRect(topLeft, end - QPoint(1, 1));
}

QRect PictureRectOf(const QRect &device, double scale)
{
    return QRect(QPoint(PicturePixelOf(device.left(), scale), PicturePixelOf(device.top(), scale)),
                 QPoint(PicturePixelOf(device.right(), scale), PicturePixelOf(device.bottom(), scale)));
}
