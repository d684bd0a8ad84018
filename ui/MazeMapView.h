// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "PictureGeometry.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

// Shows a picture unscaled from its top-left corner and reports the mouse in picture pixels.
// Outside the picture the page's background shows. Reached with Tab, it shows a cell cursor
// that the arrow keys move; Space or Enter acts on that cell as a click would.
class MazeMapView : public QWidget {
    Q_OBJECT

public:
    explicit MazeMapView(const QImage &picture, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    CellXY Cursor() const { return cursor_; }
    bool CursorShown() const { return cursorShown_; }
    // Keeps the cursor within `columns` x `rows` cells, the part of the maze it may visit.
    void SetCursorRange(std::int32_t columns, std::int32_t rows);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int px, int py);
    // The pointer moved with a button held, or let go, in fractional picture pixels.
    void MouseDrag(QPointF at);
    void MouseUp();
    // Space or Enter on the cursor's cell.
    void CellActivated(CellXY cell);
    void CursorMoved(CellXY cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect CursorRect() const;
    void MoveCursor(std::int32_t dx, std::int32_t dy);
    void ShowCursor();

    const QImage &picture_;
    CellXY cursor_;
    // Shown once the keyboard brings the focus, or is used; a click never shows it.
    bool cursorShown_ = false;
    std::int32_t columns_ = 1;
    std::int32_t rows_ = 1;
};
