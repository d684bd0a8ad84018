// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TintPainter.h"

#include "PictureGeometry.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Washes strong enough to read on every texture, light enough to leave it recognisable.
const QColor RouteWash(20, 100, 255, 120);
const QColor DeadEndWash(15, 15, 30, 140);
const QColor CutWash(255, 150, 0, 140);
const QColor MarkLight(255, 255, 255);
const QColor MarkDark(10, 10, 20);
const QColor OutlineLight(255, 230, 40);

// A light mark with a dark rim, so it stands out on light and dark tiles alike.
void StrokeMark(QPainter &painter, const QPainterPath &mark, qreal width)
{
    painter.strokePath(mark, QPen(MarkDark, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(mark, QPen(MarkLight, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void PaintTint(QPainter &painter, const QRect &cell, CellTint tint)
{
    if (tint == CellTint::None)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(cell).center();
    const qreal unit = cell.width() / 30.0;
    QPainterPath mark;
    switch (tint) {
    case CellTint::Route:
        painter.fillRect(cell, RouteWash);
        painter.setPen(QPen(MarkDark, 1.5 * unit));
        painter.setBrush(MarkLight);
        painter.drawEllipse(centre, 3.5 * unit, 3.5 * unit);
        break;
    case CellTint::DeadEnd:
        painter.fillRect(cell, DeadEndWash);
        mark.moveTo(centre + QPointF(-5, -5) * unit);
        mark.lineTo(centre + QPointF(5, 5) * unit);
        mark.moveTo(centre + QPointF(5, -5) * unit);
        mark.lineTo(centre + QPointF(-5, 5) * unit);
        StrokeMark(painter, mark, 2.5 * unit);
        break;
    case CellTint::Cut:
        painter.fillRect(cell, CutWash);
        mark.moveTo(centre + QPointF(-6, 0) * unit);
        mark.lineTo(centre + QPointF(6, 0) * unit);
        StrokeMark(painter, mark, 3 * unit);
        break;
    case CellTint::None:
        break;
    }
    painter.restore();
}

void PaintOutline(QPainter &painter, const QRect &cell)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(MarkDark, 1));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.drawRect(cell.adjusted(3, 3, -4, -4));
    painter.setPen(QPen(OutlineLight, 2));
    painter.drawRect(QRectF(cell).adjusted(2, 2, -2, -2));
    painter.restore();
}

template <typename Paint>
QImage Overlay(Paint paint)
{
    QImage overlay(CellSize, CellSize, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    QPainter painter(&overlay);
    paint(painter, overlay.rect());
    return overlay;
}

} // namespace

const QImage &TintOverlay(CellTint tint)
{
    static const QImage overlays[] = {
        Overlay([](QPainter &, const QRect &) {}),
        Overlay([](QPainter &painter, const QRect &cell) { PaintTint(painter, cell, CellTint::Route); }),
        Overlay([](QPainter &painter, const QRect &cell) { PaintTint(painter, cell, CellTint::DeadEnd); }),
        Overlay([](QPainter &painter, const QRect &cell) { PaintTint(painter, cell, CellTint::Cut); }),
    };
    return overlays[static_cast<int>(tint)];
}

const QImage &OutlineOverlay()
{
    static const QImage overlay = Overlay([](QPainter &painter, const QRect &cell) { PaintOutline(painter, cell); });
    return overlay;
}
