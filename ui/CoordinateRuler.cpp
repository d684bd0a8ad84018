// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CoordinateRuler.h"

#include "PictureGeometry.h"

#include "MazeGrid.h"

#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace {

// Below this a cell is too narrow for its own number.
constexpr double NumberedCellPixels = 20;
constexpr int Padding = 2;

} // namespace

CoordinateRuler::CoordinateRuler(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), orientation_(orientation)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void CoordinateRuler::SetCells(std::int32_t count, double zoom, int offset)
{
    if (count == count_ && zoom == zoom_ && offset == offset_)
        return;
    count_ = count;
    zoom_ = zoom;
    offset_ = offset;
    update();
}

int CoordinateRuler::Thickness() const
{
    if (orientation_ == Qt::Horizontal)
        return fontMetrics().height() + Padding;
    return fontMetrics().horizontalAdvance(QString::number(std::max(count_, 100))) + 4 * Padding;
}

std::int32_t CoordinateRuler::Step() const
{
    const double cell = CellSize * zoom_;
    if (cell >= NumberedCellPixels)
        return 1;
    // Room for the widest number along the top, for a line of text down the side.
    const int room = orientation_ == Qt::Horizontal
                         ? fontMetrics().horizontalAdvance(QString::number(count_)) + 2 * Padding
                         : fontMetrics().height() + Padding / 2;
    // 5, 10, 50, 100, 500, ...
    std::int32_t step = 5;
    for (bool byTwo = true; step * cell < room && step < count_; byTwo = !byTwo)
        step *= byTwo ? 2 : 5;
    return step;
}

void CoordinateRuler::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const double cell = CellSize * zoom_;
    const bool across = orientation_ == Qt::Horizontal;
    const int length = across ? width() : height();
    const std::int32_t step = Step();
    // The cells in sight, and the numbers among them.
    const auto first = static_cast<std::int32_t>(std::max(0.0, std::floor(offset_ / cell)));
    const auto last = static_cast<std::int32_t>(std::min<double>(count_ - 1, std::floor((offset_ + length) / cell)));
    for (std::int32_t i = first; i <= last; ++i) {
        const std::int32_t number = i + 1;
        if (number % step != 0)
            continue;
        const double start = i * cell - offset_;
        // A number wider than its cell stays centred on it.
        const double middle = start + cell / 2;
        QRectF box = across ? QRectF(middle - 50, 0, 100, height()) : QRectF(0, middle - 50, width() - 2 * Padding, 100);
        if (!event->rect().intersects(box.toAlignedRect()))
            continue;
        painter.drawText(box, (across ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter, QString::number(number));
    }
}
