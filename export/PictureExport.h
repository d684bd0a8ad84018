// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExportOptions.h"
#include "MazeGrid.h"

#include <QImage>
#include <QRect>
#include <QString>

class MazePicture;
class QPainter;

// The names of the marks in a picture's legend.
struct LegendWords {
    QString route;
    QString deadEnd;
    QString cut;
    QString routeFound;
    QString shortestRoute;
};

// A still picture of the maze as it is shown: the chosen cells with what the options include,
// at a whole-number scale, with column and row numbers along the top and left and a legend
// below when asked for. A PNG has the view's pixels at that scale; an SVG has the tiles as an
// image and the marks, routes and numbers as shapes and text over it.
class PictureExport {
public:
    // `cells` may reach beyond the maze; those cells are white.
    PictureExport(const MazeGrid &grid, const MazePicture &picture, const QRect &cells, const PictureOptions &options,
                  LegendWords words);

    QSize Size() const;
    bool FitsTheLimit() const;

    // The picture's pixels.
    QImage Render() const;
    // Writes the picture in the options' format through QSaveFile: all of it or nothing. Only
    // for a picture that fits the limit.
    // Returns the error's text, or an empty string when the file is written.
    QString Write(const QString &path) const;

private:
    int Scaled(int pixels) const { return pixels * options_.scale; }
    // The cells' rectangle in the picture's pixels at the scale, and where it lies in the file.
    QRect CellPixels() const;
    QPoint CellsAt() const;
    QSize CoordinateMargins() const;
    QSize LegendSize() const;
    QImage Tiles(bool marks, bool routes, bool sprites) const;
    void PaintVectorLayers(QPainter &painter) const;
    void PaintCoordinates(QPainter &painter) const;
    void PaintLegend(QPainter &painter) const;
    QString WritePng(const QString &path) const;
    QString WriteSvg(const QString &path) const;

    const MazeGrid &grid_;
    const MazePicture &picture_;
    QRect cells_;
    PictureOptions options_;
    LegendWords words_;
};
