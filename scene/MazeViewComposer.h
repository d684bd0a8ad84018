// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "MazePicture.h"

#include <QHash>
#include <QImage>
#include <QRect>

#include <vector>

class QPainter;

// Composes any part of a view of the whole maze, at any zoom, from the maze and the layers the
// picture keeps: tiles, marks, routes and sprites. Only the part asked for is composed, so no
// picture of the whole maze is ever made; a 4096 x 4096 maze is 122,880 pixels square at 100 %.
// At 100 % a cell's pixels are those of the 640 x 480 picture. Far zoomed out, a cell under 4
// pixels is one flat colour, the mean of its tile, and a pixel over several cells their mean.
class MazeViewComposer {
public:
    // Device pixels a picture pixel. Smooth scaling blends the tiles' pixels; otherwise each
    // device pixel takes the tile pixel under its centre, crisp at whole-number zooms.
    void SetScale(double scale, bool smooth);
    double Scale() const { return scale_; }

    // Which of the picture's layers over the tiles are composed; all of them unless told.
    struct Layers {
        bool marks = true;
        bool routes = true;
        bool sprites = true;
    };
    void SetLayers(Layers layers) { layers_ = layers; }

    // The device pixels the whole maze covers, its top-left corner at (0, 0).
    QRect MazeRect(const MazeGrid &grid) const;
    // Composes the device pixels `area` of the view into `target`, the area's top-left corner
    // at `at`. Pixels beyond the maze are left as they were.
    void Compose(const MazeGrid &grid, const MazePicture &picture, const QRect &area, QImage &target, QPoint at);

private:
    // A run of device pixels along one axis that show one cell; `offset` is where in the
    // cell's scaled tile the run begins.
    struct Span {
        std::int32_t cell;
        int first;
        int count;
        int offset;
    };
    std::vector<Span> Spans(int from, int to) const;
    void ComposeTiles(const MazeGrid &grid, const MazePicture &picture, const QRect &area, QImage &target, QPoint at);
    void ComposeBlended(const MazeGrid &grid, const MazePicture &picture, const QRect &area, QImage &target, QPoint at);
    void ComposeLayers(const MazePicture &picture, const QRect &area, QImage &target, QPoint at) const;
    static void ComposeDistances(const MazePicture &picture, const QRect &cells, QPainter &painter);
    QImage ScaledTile(const QImage &tile);
    QRgb MeanColour(const QImage &tile);

    CellTint TintAt(const MazePicture &picture, std::int32_t x, std::int32_t y) const;
    std::optional<CellXY> Outlined(const MazePicture &picture) const;

    double scale_ = 1;
    Layers layers_;
    bool smooth_ = false;
    // Scaled tiles are this many pixels square, one more than a cell can be wide.
    int tileSize_ = CellSize + 1;
    bool flat_ = false;
    QHash<qint64, QImage> scaledTiles_;
    QHash<qint64, QRgb> meanColours_;
};
