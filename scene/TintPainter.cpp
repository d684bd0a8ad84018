// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TintPainter.h"

#include "PictureGeometry.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

// Washes strong enough to read on every texture, light enough to leave it recognisable.
const QColor RouteWash(20, 100, 255, 120);
const QColor DeadEndWash(15, 15, 30, 140);
const QColor CutWash(255, 150, 0, 140);
const QColor WaitingWash(60, 200, 90, 110);
const QColor TakenWash(150, 60, 220, 120);
const QColor MarkLight(255, 255, 255);
const QColor MarkDark(10, 10, 20);
const QColor OutlineLight(255, 230, 40);

// A light mark with a dark rim, so it stands out on light and dark tiles alike.
void StrokeMark(QPainter &painter, const QPainterPath &mark, qreal width)
{
    // The dark pen is 2 px wider and is stroked first. The light stroke laid over it leaves a 1 px
    // dark rim on each side.
    painter.strokePath(mark, QPen(MarkDark, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(mark, QPen(MarkLight, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

// The painter's state is saved and restored, so the antialiasing, pen and brush set here do not
// reach the caller. Mark sizes are given in thirtieths of the cell width: a 60 px cell gives a
// unit of 2 and a route dot of radius 7.
void PaintTint(QPainter &painter, const QRect &cell, CellTint tint)
{
    if (tint == CellTint::None)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Taking the centre from QRectF keeps it exact, between pixels for an even width, where
    // QRect::center would round it to a whole pixel.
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
    case CellTint::Waiting:
        painter.fillRect(cell, WaitingWash);
        mark.addEllipse(centre, 5 * unit, 5 * unit);
        StrokeMark(painter, mark, 2 * unit);
        break;
    case CellTint::Taken:
        painter.fillRect(cell, TakenWash);
        mark.addRect(QRectF(centre - QPointF(3.5, 3.5) * unit, QSizeF(7, 7) * unit));
        StrokeMark(painter, mark, 1.5 * unit);
        break;
    case CellTint::None:
        break;
    }
    painter.restore();
}

// Antialiasing is off so the 1 px lines land on whole pixels. The dark rectangles at the edge and
// 3 px in enclose the light 2 px frame drawn 2 px in, so the frame shows on any tile. The -1
// adjustments keep each rectangle inside the cell.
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

namespace {

// Renders one CellSize square on a transparent premultiplied ARGB image. The callers scale it to
// the drawn cell size.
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

// The images are built once, on the first call. The array is indexed by the tint's integer value,
// so its order must follow CellTint's values: an empty image for None, then Route, DeadEnd, Cut,
// Waiting and Taken.
const QImage &TintOverlay(CellTint tint)
{
    static const QImage overlays[] = {
        Overlay([](QPainter &, const QRect &) {}),
        Overlay([](QPainter &painter, const QRect &cell) { PaintTint(painter, cell, CellTint::Route); }),
        Overlay([](QPainter &painter, const QRect &cell) { PaintTint(painter, cell, CellTint::DeadEnd); }),
        Overlay([](QPainter &painter, const QRect &cell) { PaintTint(painter, cell, CellTint::Cut); }),
        Overlay([](QPainter &painter, const QRect &cell) { PaintTint(painter, cell, CellTint::Waiting); }),
        Overlay([](QPainter &painter, const QRect &cell) { PaintTint(painter, cell, CellTint::Taken); }),
    };
    return overlays[static_cast<int>(tint)];
}

const QImage &OutlineOverlay()
{
    static const QImage overlay = Overlay([](QPainter &painter, const QRect &cell) { PaintOutline(painter, cell); });
    return overlay;
}

// With DistanceCellPixels at 24, a cell shows its number once it is drawn at least 24 px wide. For
// example, zoom 0.5 needs CellSize to be 48 or more.
bool DistanceReadable(double zoom)
{
    return CellSize * zoom >= DistanceCellPixels;
}

namespace {

// The number with a dark rim, so that the light figure reads on every texture.
void PaintNumber(QPainter &painter, const QRect &cell, std::int32_t distance)
{
    // The figure is a third of the cell height, inset 2 px from the left edge. It is first drawn
    // in dark, shifted one pixel left, right, up and down, and then in light on top, which leaves
    // a rim around it.
    QFont font = painter.font();
    font.setPixelSize(cell.height() / 3);
    font.setBold(true);
    painter.setFont(font);
    const QString text = QString::number(distance);
    const QRect corner = cell.adjusted(2, 0, 0, 0);
    painter.setPen(MarkDark);
    for (const QPoint &offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        painter.drawText(corner.translated(offset), Qt::AlignLeft | Qt::AlignTop, text);
    painter.setPen(MarkLight);
    painter.drawText(corner, Qt::AlignLeft | Qt::AlignTop, text);
}

// Laid out and drawn once a number: text costs far more than copying its pixels, and a replay
// tick draws a number or two.
const QImage &DistanceOverlay(std::int32_t distance)
{
    // When the cache holds this many numbers it is emptied as a whole, not trimmed one entry at a
    // time. Because a later call may insert or clear entries in the QHash, the returned reference
    // is only to be used before the next call, as PaintDistance does.
    constexpr qsizetype KeptNumbers = 4096;
    static QHash<std::int32_t, QImage> overlays;
    auto found = overlays.find(distance);
    if (found == overlays.end()) {
        if (overlays.size() >= KeptNumbers)
            overlays.clear();
        found = overlays.insert(distance, Overlay([distance](QPainter &painter, const QRect &cell) {
                                    PaintNumber(painter, cell, distance);
                                }));
    }
    return *found;
}

} // namespace

// drawImage scales the CellSize overlay to the cell, so the number grows and shrinks with the
// zoom.
void PaintDistance(QPainter &painter, const QRect &cell, std::int32_t distance)
{
    painter.drawImage(cell, DistanceOverlay(distance));
}
