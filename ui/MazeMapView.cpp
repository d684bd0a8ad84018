// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeMapView.h"

#include "PageGeometry.h"
#include "ViewScale.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QtMath>

namespace {

// One notch of an ordinary mouse wheel.
constexpr int WheelNotch = 120;

int FloorMod(int value, int modulus)
{
    const int rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

} // namespace

MazeMapView::MazeMapView(const MazeGrid &grid, const MazePicture &picture, QWidget *parent)
    : QWidget(parent), grid_(grid), picture_(picture), shownMazeSize_{grid.MazeSizeX, grid.MazeSizeY}
{
    // Tab reaches it, a click does not: with the mouse, nothing changes.
    setFocusPolicy(Qt::TabFocus);
}

QSize MazeMapView::sizeHint() const
{
    return DesignedPageSize;
}

QSize MazeMapView::minimumSizeHint() const
{
    return {CellSize, CellSize};
}

void MazeMapView::SetCursorRange(std::int32_t columns, std::int32_t rows)
{
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    MoveCursor(0, 0);
}

void MazeMapView::SetWholeMaze(bool whole)
{
    if (whole == wholeMaze_)
        return;
    wholeMaze_ = whole;
    composed_ = QRegion();
    UpdateOpaque();
    update();
}

void MazeMapView::SetView(double zoom, QPoint offset)
{
    if (zoom == zoom_ && offset == offset_)
        return;
    if (zoom != zoom_)
        composed_ = QRegion();
    zoom_ = zoom;
    offset_ = offset;
    composer_.SetScale(Scale(), !IsWholeNumberZoom(zoom_));
    composed_ &= QRect(DeviceOffset(), ring_.size());
    UpdateOpaque();
    update();
}

double MazeMapView::Scale() const
{
    return zoom_ * devicePixelRatioF();
}

QPoint MazeMapView::DeviceOffset() const
{
    return (QPointF(offset_) * devicePixelRatioF()).toPoint();
}

// The device pixels of the zoomed maze under a rectangle of the widget.
QRect MazeMapView::DeviceRectOfView(const QRect &view) const
{
    const qreal ratio = devicePixelRatioF();
    const QPoint topLeft(qFloor(view.left() * ratio), qFloor(view.top() * ratio));
    const QPoint end(qCeil((view.right() + 1) * ratio), qCeil((view.bottom() + 1) * ratio));
    return QRect(topLeft, end - QPoint(1, 1)).translated(DeviceOffset());
}

QRectF MazeMapView::ViewRectOfDevice(const QRect &device) const
{
    const qreal ratio = devicePixelRatioF();
    const QRect shifted = device.translated(-DeviceOffset());
    return QRectF(shifted.left() / ratio, shifted.top() / ratio, shifted.width() / ratio, shifted.height() / ratio);
}

QPoint MazeMapView::PicturePixelAt(QPointF position) const
{
    // The device pixel under the pointer, then the picture pixel under that pixel's centre:
    // the pixel that shows there. Down, not to the nearest: on a scaled screen x = 29.6 is
    // still a pixel of the first cell.
    const qreal ratio = devicePixelRatioF();
    const QPoint device = QPoint(qFloor(position.x() * ratio), qFloor(position.y() * ratio)) + DeviceOffset();
    return {PicturePixelOf(device.x(), Scale()), PicturePixelOf(device.y(), Scale())};
}

QRect MazeMapView::ViewRectOf(const QRect &picture) const
{
    return ViewRectOfDevice(DeviceRectOf(picture, Scale())).toAlignedRect();
}

void MazeMapView::ShowChanges(const QRegion &changed)
{
    if (CellXY{grid_.MazeSizeX, grid_.MazeSizeY} != shownMazeSize_) {
        shownMazeSize_ = {grid_.MazeSizeX, grid_.MazeSizeY};
        UpdateOpaque();
        emit MazeSizeChanged();
    }
    QRegion repaint;
    for (const QRect &rect : changed) {
        if (wholeMaze_) {
            composed_ -= DeviceRectOf(rect, Scale());
            repaint += ViewRectOf(rect);
        } else if (const QRect shown = rect & picture_.Displayed().rect(); !shown.isEmpty()) {
            repaint += ViewRectOf(shown);
        }
    }
    update(repaint & rect());
}

QRect MazeMapView::CursorRect() const
{
    const CellXY corner = PixelOfCell(cursor_.x, cursor_.y);
    return ViewRectOf(QRect(corner.x, corner.y, CellSize, CellSize));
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
    if (wholeMaze_)
        PaintWholeMaze(painter, event->region());
    else
        PaintPicture(painter, event->region());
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

void MazeMapView::PaintPicture(QPainter &painter, const QRegion &region)
{
    const QImage &picture = picture_.Displayed();
    if (zoom_ == 1) {
        // Unscaled in picture pixels; on a high-density screen the default nearest-neighbour
        // scaling keeps the tiles crisp. Beyond the picture the page paints its own background.
        for (const QRect &rect : region) {
            const QRect inside = rect.translated(offset_) & picture.rect();
            if (!inside.isEmpty())
                painter.drawImage(inside.topLeft() - offset_, picture, inside);
        }
        return;
    }
    // The whole picture under a clip: a part drawn alone would be smoothed against its own
    // edges, and show seams.
    painter.save();
    painter.setClipRegion(region);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !IsWholeNumberZoom(zoom_));
    painter.translate(-offset_);
    painter.scale(zoom_, zoom_);
    painter.drawImage(0, 0, picture);
    painter.restore();
}

void MazeMapView::PaintWholeMaze(QPainter &painter, const QRegion &region)
{
    const QSize deviceSize = (QSizeF(size()) * devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
    if (ring_.size() != deviceSize) {
        ring_ = QImage(deviceSize, QImage::Format_RGB32);
        composed_ = QRegion();
    }
    composer_.SetScale(Scale(), !IsWholeNumberZoom(zoom_));
    const QRect inSight = QRect(DeviceOffset(), ring_.size()) & composer_.MazeRect(grid_);
    for (const QRect &rect : region) {
        const QRect wanted = DeviceRectOfView(rect) & inSight;
        if (wanted.isEmpty())
            continue;
        const QRegion missing = QRegion(wanted) - composed_;
        for (const QRect &part : missing) {
            ForEachRingPiece(part, [&](const QRect &piece, QPoint at) {
                composer_.Compose(grid_, picture_, piece, ring_, at);
            });
        }
        composed_ += missing;
        ForEachRingPiece(wanted, [&](const QRect &piece, QPoint at) {
            painter.drawImage(ViewRectOfDevice(piece), ring_, QRect(at, piece.size()));
        });
    }
}

// The parts of a content rectangle as they lie in the ring: split where it wraps around.
template <typename Piece>
void MazeMapView::ForEachRingPiece(const QRect &content, Piece &&piece) const
{
    const int width = ring_.width();
    const int height = ring_.height();
    for (int top = content.top(); top <= content.bottom();) {
        const int ringTop = FloorMod(top, height);
        const int rows = std::min(content.bottom() + 1 - top, height - ringTop);
        for (int left = content.left(); left <= content.right();) {
            const int ringLeft = FloorMod(left, width);
            const int columns = std::min(content.right() + 1 - left, width - ringLeft);
            piece(QRect(left, top, columns, rows), QPoint(ringLeft, ringTop));
            left += columns;
        }
        top += rows;
    }
}

void MazeMapView::UpdateOpaque()
{
    // While the picture covers the whole widget, Qt need not paint what lies beneath it: a
    // tick then repaints only the sprites' pixels.
    const QRect covered = wholeMaze_ ? ViewRectOfDevice(composer_.MazeRect(grid_)).toAlignedRect()
                                     : ViewRectOf(picture_.Displayed().rect());
    setAttribute(Qt::WA_OpaquePaintEvent, covered.contains(rect()));
}

void MazeMapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateOpaque();
}

void MazeMapView::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // The mouse is in use now; the next arrow key brings the cursor back.
    if (std::exchange(cursorShown_, false))
        update(CursorRect());
    if (at.x() < 0 || at.y() < 0)
        return;
    const QPoint pixel = PicturePixelAt(at);
    if (pixel.x() >= 0 && pixel.y() >= 0)
        emit MouseDown(event->button(), event->modifiers(), pixel.x(), pixel.y());
}

void MazeMapView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    const qreal ratio = devicePixelRatioF();
    emit MouseDrag((event->position() * ratio + DeviceOffset()) / Scale());
}

void MazeMapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        emit MouseUp();
}

void MazeMapView::wheelEvent(QWheelEvent *event)
{
    // The wheel alone scrolls, which the scroll view does.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / WheelNotch;
    wheelAngle_ -= steps * WheelNotch;
    if (steps != 0)
        emit ZoomAt(steps, event->position());
    event->accept();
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
