// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoutePainter.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

constexpr int HalfCell = CellSize / 2;
constexpr int StartMarkerRadius = HalfCell / 2;
constexpr int RoutePenWidth = 4;
// The dashes of the shortest route, in widths of each pen.
const QList<qreal> DarkDashes = {2.5, 2};
const QList<qreal> LightDashes = {5, 4};
constexpr qreal DarkWidth = 3.5;
constexpr qreal LightWidth = 1.75;
constexpr std::int32_t ChunkCells = 32;

QPoint CellCentre(CellXY cell)
{
    const CellXY corner = PixelOfCell(cell.x, cell.y);
    return {corner.x + HalfCell, corner.y + HalfCell};
}

// The cells a segment from a to b can paint: its pens reach less than a cell beyond the centres.
QRect Reach(CellXY a, CellXY b)
{
    return QRect(QPoint(std::min(a.x, b.x) - 1, std::min(a.y, b.y) - 1),
                 QPoint(std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1));
}

std::int32_t ChunkOf(std::int32_t cell)
{
    // Down, also for the cell before the first.
    return cell >= 0 ? cell / ChunkCells : -1;
}

std::uint64_t ChunkKey(std::int32_t x, std::int32_t y)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

void PaintRedRoute(QPainter &painter, const RouteLine &route, const QRect &cells, bool thin)
{
    const std::vector<CellXY> &line = route.Cells();
    painter.setPen(QPen(RouteColor, thin ? 0 : RoutePenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(RouteColor);
    if (Reach(line.front(), line.front()).intersects(cells))
        painter.drawEllipse(CellCentre(line.front()), StartMarkerRadius, StartMarkerRadius);
    // Each line on its own, round-capped, as the runner drew them one after the other.
    route.ForEachRun(cells, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            painter.drawLine(CellCentre(line[i]), CellCentre(line[i + 1]));
    });
}

// Dashed, thinner than the red route and above it, in colours of its own: a light dash on a
// dark one reads on every tile, and on the red line too. A run that starts part way along
// takes up the dashes where the whole line has them.
void PaintShortestRoute(QPainter &painter, const RouteLine &route, const QRect &cells, bool thin)
{
    const std::vector<CellXY> &line = route.Cells();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen dark(QColor(20, 20, 60), DarkWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dark.setDashPattern(DarkDashes);
    QPen light(QColor(120, 230, 255), LightWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    light.setDashPattern(LightDashes);
    if (thin) {
        // Dashes of a pixel or two would be noise; one light line says enough.
        dark = QPen(Qt::NoPen);
        light = QPen(light.color(), 0);
    }
    route.ForEachRun(cells, [&](std::size_t first, std::size_t last) {
        // Each step of a route is to a neighbour, one cell long.
        const double along = static_cast<double>(first) * CellSize;
        QPolygon part;
        for (std::size_t i = first; i <= last; ++i)
            part << CellCentre(line[i]);
        for (QPen *pen : {&dark, &light}) {
            if (!thin)
                pen->setDashOffset(along / pen->widthF());
            painter.setPen(*pen);
            painter.drawPolyline(part);
        }
    });
    painter.restore();
}

} // namespace

RouteLine::RouteLine(std::vector<CellXY> cells) : cells_(std::move(cells))
{
    for (std::size_t i = 0; i + 1 < cells_.size(); ++i) {
        const QRect reach = Reach(cells_[i], cells_[i + 1]);
        for (std::int32_t y = ChunkOf(reach.top()); y <= ChunkOf(reach.bottom()); ++y) {
            for (std::int32_t x = ChunkOf(reach.left()); x <= ChunkOf(reach.right()); ++x)
                chunks_[ChunkKey(x, y)].push_back(static_cast<std::uint32_t>(i));
        }
    }
}

void RouteLine::ForEachRun(const QRect &cells, const std::function<void(std::size_t, std::size_t)> &run) const
{
    std::vector<std::uint32_t> near;
    for (std::int32_t y = ChunkOf(cells.top()); y <= ChunkOf(cells.bottom()); ++y) {
        for (std::int32_t x = ChunkOf(cells.left()); x <= ChunkOf(cells.right()); ++x) {
            const auto chunk = chunks_.constFind(ChunkKey(x, y));
            if (chunk == chunks_.constEnd())
                continue;
            for (const std::uint32_t i : *chunk) {
                if (Reach(cells_[i], cells_[i + 1]).intersects(cells))
                    near.push_back(i);
            }
        }
    }
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    for (std::size_t k = 0; k < near.size();) {
        std::size_t end = k + 1;
        while (end < near.size() && near[end] == near[end - 1] + 1)
            ++end;
        run(near[k], near[end - 1] + 1);
        k = end;
    }
}

void PaintDrawnRoute(QPainter &painter, const DrawnRoute &route, const QRect &cells, bool thin)
{
    if (!route.cells.Cells().empty())
        PaintRedRoute(painter, route.cells, cells, thin);
    if (route.shortest.Cells().size() >= 2)
        PaintShortestRoute(painter, route.shortest, cells, thin);
}

QRect RouteBounds(const DrawnRoute &route)
{
    QRect bounds;
    for (const RouteLine *line : {&route.cells, &route.shortest}) {
        for (const CellXY &cell : line->Cells()) {
            const QPoint centre = CellCentre(cell);
            bounds |= QRect(centre, centre);
        }
    }
    // The pens reach a few pixels beyond the centres; half a cell is plenty.
    return bounds.isNull() ? QRect() : bounds.adjusted(-HalfCell, -HalfCell, HalfCell, HalfCell);
}
