// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "MazePicture.h"

#include <QAbstractScrollArea>

class CoordinateRuler;
class MazeMapView;

// The Maze page's view: the maze picture zoomed and scrolled, with column and row numbers
// along its edges when asked for. Without the whole maze it scrolls over the part of the
// picture the page was designed to show, its first 626 x 416 pixels (no more than the maze
// covers), and shows the rest of the picture where it has room; with the whole maze it
// scrolls over all of it.
class MazeScrollView : public QAbstractScrollArea {
    Q_OBJECT

public:
    MazeScrollView(const MazeGrid &grid, const MazePicture &picture, QWidget *parent = nullptr);

    MazeMapView *Map() const { return map_; }
    double Zoom() const { return zoom_; }
    bool Fitting() const { return fitting_; }
    bool WholeMaze() const { return wholeMaze_; }
    bool CoordinatesShown() const { return coordinatesShown_; }
    CoordinateRuler *ColumnNumbers() const { return columnNumbers_; }
    CoordinateRuler *RowNumbers() const { return rowNumbers_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // A zoom of the user's choice; 1 is 100 %.
    void SetZoom(double zoom);
    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    // The largest zoom at which the shown part fits without scroll bars, kept through resizes
    // until another zoom is chosen.
    void SetFitting(bool fitting);
    void SetWholeMaze(bool whole);
    void ShowCoordinates(bool shown);
    // Brings a rectangle of picture pixels into sight, with a cell's room around it where the
    // view has it: scrolled as little as that takes, or, for what moves on by itself, so that
    // it comes to the middle, which leaves it room to move before the view scrolls again.
    void Follow(const QRect &picture, bool toTheMiddle = false);

signals:
    void ZoomChanged(double zoom);
    void FittingChanged(bool fitting);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Zooms keeping the picture point under `anchor`, a position of the viewport, in place.
    void ApplyZoom(double zoom, QPointF anchor);
    void ZoomAt(int steps, QPointF anchor);
    // The view's size without scroll bars.
    QSize MaximumRoom() const;
    double FittingZoom() const;
    // In picture pixels at 100 %: what the view scrolls over, and what Fit to Window fits.
    QSize ScrolledPart() const;
    QSize ShownPart() const;
    void UpdateContent();
    void UpdateScrollBars();
    void UpdateRulers();
    void ShowView();

    const MazeGrid &grid_;
    MazeMapView *map_;
    CoordinateRuler *columnNumbers_;
    CoordinateRuler *rowNumbers_;
    double zoom_ = 1;
    bool fitting_ = false;
    bool wholeMaze_ = false;
    bool coordinatesShown_ = false;
};
