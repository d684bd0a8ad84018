// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "MazePicture.h"
#include "MazeViewComposer.h"
#include "PictureGeometry.h"

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QWidget>

// Shows the maze picture zoomed and scrolled, as MazeScrollView sets it, and reports the
// mouse in picture pixels. It shows either the 640 x 480 picture, beyond which the page's
// background shows, or the whole maze, composed from the picture's layers as far as it shows.
// Reached with Tab, it shows a cell cursor that the arrow keys move; Space or Enter acts on that
// cell as a click would.
class MazeMapView : public QWidget {
    Q_OBJECT

public:
    MazeMapView(const MazeGrid &grid, const MazePicture &picture, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    CellXY Cursor() const { return cursor_; }
    bool CursorShown() const { return cursorShown_; }
    // Keeps the cursor within `columns` x `rows` cells, the part of the maze it may visit.
    void SetCursorRange(std::int32_t columns, std::int32_t rows);

    // The whole maze instead of the 640 x 480 picture.
    void SetWholeMaze(bool whole);
    bool WholeMaze() const { return wholeMaze_; }
    // The zoom (1 is 100 %) and how far the zoomed picture is scrolled, in pixels of the widget.
    void SetView(double zoom, QPoint offset);
    double Zoom() const { return zoom_; }
    QPoint Offset() const { return offset_; }
    // The picture pixel shown at a position of the widget, and where picture pixels show.
    QPoint PicturePixelAt(QPointF position) const;
    QRect ViewRectOf(const QRect &picture) const;

    // Repaints what changed, given in picture pixels of the whole maze.
    void ShowChanges(const QRegion &changed);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int px, int py);
    // The pointer moved with a button held, or let go, in fractional picture pixels.
    void MouseDrag(QPointF at);
    void MouseUp();
    // Space or Enter on the cursor's cell.
    void CellActivated(CellXY cell);
    void CursorMoved(CellXY cell);
    // Ctrl and the wheel: zoom `steps` steps in (out when negative) about a position.
    void ZoomAt(int steps, QPointF position);
    // The maze was found to have another size than when last shown.
    void MazeSizeChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double Scale() const;
    QPoint DeviceOffset() const;
    QRect DeviceRectOfView(const QRect &view) const;
    QRectF ViewRectOfDevice(const QRect &device) const;
    QRect CursorRect() const;
    void MoveCursor(std::int32_t dx, std::int32_t dy);
    void ShowCursor();
    void UpdateOpaque();
    void PaintPicture(QPainter &painter, const QRegion &region);
    void PaintWholeMaze(QPainter &painter, const QRegion &region);
    template <typename Piece>
    void ForEachRingPiece(const QRect &content, Piece &&piece) const;

    const MazeGrid &grid_;
    const MazePicture &picture_;
    CellXY cursor_;
    // Shown once the keyboard brings the focus, or is used; a click never shows it.
    bool cursorShown_ = false;
    std::int32_t columns_ = 1;
    std::int32_t rows_ = 1;
    double zoom_ = 1;
    QPoint offset_;
    bool wholeMaze_ = false;
    CellXY shownMazeSize_;
    int wheelAngle_ = 0;
    // The whole maze as far as the widget shows it, composed into a ring: content pixel (x, y)
    // lives at (x mod width, y mod height), so a scroll composes only what comes into sight.
    MazeViewComposer composer_;
    QImage ring_;
    // The content pixels in the ring that are up to date, in device pixels of the zoomed maze.
    QRegion composed_;
};
