// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationEncoder.h"

#include "GifEncoder.h"
#include "WebpEncoder.h"

#include <algorithm>
#include <cstring>

std::unique_ptr<AnimationEncoder> MakeAnimationEncoder(AnimationFormat format, const QString &path, QSize size)
{
    // Any format other than Webp, Gif included, gets the GIF encoder.
    if (format == AnimationFormat::Webp)
        return std::make_unique<WebpEncoder>(path, size);
    return std::make_unique<GifEncoder>(path, size);
}

namespace {

bool RowsDiffer(const QImage &a, const QImage &b, int y)
{
    return std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4) != 0;
}

} // namespace

QRect ChangedRect(const QImage &before, const QImage &after)
{
    // Both pictures become four bytes a pixel, so a row compares as width × 4 bytes; the two must
    // have one size.
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    int top = 0;
    while (top < a.height() && !RowsDiffer(a, b, top))
        ++top;
    // No row differs: the pictures are the same and the rectangle is empty.
    if (top == a.height())
        return {};
    int bottom = a.height() - 1;
    // Needs no bound: row `top` differs, so this scan stops there at the latest.
    while (!RowsDiffer(a, b, bottom))
        --bottom;
    // Later rows only scan the columns not yet covered: after a difference at x = 3, no row looks
    // left of 3 again.
    int left = a.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < left; ++x) {
            if (rowA[x] != rowB[x]) {
                left = x;
                break;
            }
        }
        for (int x = a.width() - 1; x > right; --x) {
            if (rowA[x] != rowB[x]) {
                right = x;
                break;
            }
        }
    }
    // Corners are inclusive: differences at (5,2) and (9,7) give a rectangle 5 wide and 6 high.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
