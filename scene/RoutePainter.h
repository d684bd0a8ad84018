// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "PictureGeometry.h"

#include <QColor>
#include <QHash>
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

inline const QColor RouteColor{255, 0, 0};

// A line through cell centres that finds the parts of itself near any cells quickly, so a
// route of millions of cells costs only what shows.
class RouteLine {
public:
    RouteLine() = default;
    explicit RouteLine(std::vector<CellXY> cells);

    const std::vector<CellXY> &Cells() const { return cells_; }
    // Calls run(first, last) for each unbroken run of segments that can paint a pixel of
    // `cells`, a rectangle of cells, in order; segment i joins cell i to cell i + 1, and a run
    // holds the segments first to last - 1.
    void ForEachRun(const QRect &cells, const std::function<void(std::size_t, std::size_t)> &run) const;

private:
    std::vector<CellXY> cells_;
    // The segments that come near each square of ChunkCells x ChunkCells cells, in order.
    QHash<std::uint64_t, std::vector<std::uint32_t>> chunks_;
};

// A route as the picture draws it once the runner has arrived: the red route with its start
// dot, and the shortest route asked for with it (none when empty), dashed above it.
struct DrawnRoute {
    RouteLine cells;
    RouteLine shortest;
};

// Paints the parts of the route that can reach into `cells`, in picture pixels. Within those
// cells the pixels are those of painting the whole route. Thin draws every line one device
// pixel wide, for views too far out for the route's own pens.
void PaintDrawnRoute(QPainter &painter, const DrawnRoute &route, const QRect &cells, bool thin = false);
// The picture pixels the route can touch.
QRect RouteBounds(const DrawnRoute &route);
