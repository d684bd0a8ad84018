// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeMapView.h"

#include "PageGeometry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QtMath>

MazeMapView::MazeMapView(const QImage &picture, QWidget *parent) : QWidget(parent), picture_(picture)
{
    // Tab reaches it, a click does not: with the mouse, nothing changes.
    setFocusPolicy(Qt::TabFocus);
}

QSize MazeMapView::sizeHint() const
{
    return DesignedPageSize;
}

void MazeMapView::SetCursorRange(std::int32_t columns, std::int32_t rows)
{
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    MoveCursor(0, 0);
}

QRect MazeMapView::CursorRect() const
{
    const CellXY corner = PixelOfCell(cursor_.x, cursor_.y);
    return QRect(corner.x, corner.y, CellSize, CellSize);
}

void MazeMapView::MoveCursor(std::int32_t dx, std::int32_t dy)
{
    const CellXY moved{std::clamp(cursor_.x + dx, 0, columns_ - 1), std::clamp(cursor_.y + dy, 0, rows_ - 1)};
    if (moved == cursor_)
        return;
    update(CursorRect());
    cursor_ = moved;
    update(CursorRect());
    emit CursorMoved(cursor_);
}

void MazeMapView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Unscaled in picture pixels; on a high-density screen the default nearest-neighbour
    // scaling keeps the tiles crisp. Beyond the picture the page paints its own background.
    for (const QRect &rect : event->region()) {
        const QRect inside = rect & picture_.rect();
        if (!inside.isEmpty())
            painter.drawImage(inside.topLeft(), picture_, inside);
    }
    if (hasFocus() && cursorShown_ && event->region().intersects(CursorRect())) {
        // Two rings, light within dark, so the cursor shows on any tile.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(10, 10, 20), 1));
        painter.drawRect(CursorRect().adjusted(0, 0, -1, -1));
        painter.drawRect(CursorRect().adjusted(4, 4, -5, -5));
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(QRectF(CursorRect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void MazeMapView::resizeEvent(QResizeEvent *event)
{
    // While the picture covers the whole view, Qt need not paint what lies beneath it: a
    // tick then repaints only the sprites' pixels.
    setAttribute(Qt::WA_OpaquePaintEvent, picture_.rect().contains(QRect(QPoint(), event->size())));
    QWidget::resizeEvent(event);
}

void MazeMapView::mousePressEvent(QMouseEvent *event)
{
    // Down, not to the nearest: on a scaled screen x = 29.6 is still a pixel of the first cell.
    const QPointF at = event->position();
    // The mouse is in use now; the next arrow key brings the cursor back.
    if (std::exchange(cursorShown_, false))
        update(CursorRect());
    if (at.x() >= 0 && at.y() >= 0)
        emit MouseDown(event->button(), event->modifiers(), qFloor(at.x()), qFloor(at.y()));
}

void MazeMapView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton)
        emit MouseDrag(event->position());
}

void MazeMapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        emit MouseUp();
}

void MazeMapView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool act = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!arrow && !act) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Focus that came another way than Tab shows no cursor yet: an arrow brings it, and no
    // cell is acted on unseen.
    if (!cursorShown_) {
        if (arrow)
            ShowCursor();
        return;
    }
    if (act) {
        emit CellActivated(cursor_);
        return;
    }
    MoveCursor(key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0,
               key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0);
}

void MazeMapView::ShowCursor()
{
    cursorShown_ = true;
    update(CursorRect());
    emit CursorMoved(cursor_);
}

void MazeMapView::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        ShowCursor();
    QWidget::focusInEvent(event);
}

void MazeMapView::focusOutEvent(QFocusEvent *event)
{
    // A message box or a menu takes the focus only for a moment; the cursor stays.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        cursorShown_ = false;
    update(CursorRect());
    QWidget::focusOutEvent(event);
}
