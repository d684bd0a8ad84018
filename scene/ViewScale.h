// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <array>

// The zooms of the maze view, and how its device pixels meet the picture's pixels. A device
// pixel shows the picture pixel under its centre; clicks are mapped the same way, so a click
// always names the cell drawn under the pointer.

// The steps Zoom In and Zoom Out go through, in percent.
inline constexpr std::array<int, 10> ZoomStepsPercent = {25, 50, 75, 100, 150, 200, 300, 400, 600, 800};

// The step above or below `zoom` (1 is 100 %); `zoom` itself past the last step.
double ZoomInStep(double zoom);
double ZoomOutStep(double zoom);
// 100 %, 200 %, ...: every picture pixel is then a square of whole device pixels.
bool IsWholeNumberZoom(double zoom);

// The picture pixel that device pixel `device` shows, at `scale` device pixels a picture pixel.
int PicturePixelOf(int device, double scale);
// The first device pixel that shows picture pixel `picture` or one after it.
int FirstDevicePixelOf(int picture, double scale);
// The device pixels that show any pixel of `picture`, and the picture pixels `device` shows.
QRect DeviceRectOf(const QRect &picture, double scale);
QRect PictureRectOf(const QRect &device, double scale);
