#include "MazeMapView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

MazeMapView::MazeMapView(const QImage &picture, QWidget *parent) : QWidget(parent), picture_(picture)
{
    // Every pixel is painted here, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize MazeMapView::sizeHint() const
{
    return {626, 416};
}

void MazeMapView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Unscaled in picture pixels; on a high-density screen the default nearest-neighbour
    // scaling keeps the tiles crisp.
    const QRect picture = picture_.rect();
    for (const QRect &rect : event->region()) {
        const QRect inside = rect & picture;
        if (!inside.isEmpty())
            painter.drawImage(inside.topLeft(), picture_, inside);
        for (const QRect &outside : QRegion(rect) - QRegion(inside))
            painter.fillRect(outside, palette().window());
    }
}

void MazeMapView::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (at.x() >= 0 && at.y() >= 0)
        emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}
