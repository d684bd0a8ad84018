#include "MazeMapView.h"

#include "PageGeometry.h"

#include <QMouseEvent>
#include <QtMath>
#include <QPainter>
#include <QPaintEvent>

MazeMapView::MazeMapView(const QImage &picture, QWidget *parent) : QWidget(parent), picture_(picture)
{
    // Every pixel is painted here, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize MazeMapView::sizeHint() const
{
    return DesignedPageSize;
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
    // Down, not to the nearest: on a scaled screen x = 29.6 is still a pixel of the first cell.
    const QPointF at = event->position();
    if (at.x() >= 0 && at.y() >= 0)
        emit MouseDown(event->button(), event->modifiers(), qFloor(at.x()), qFloor(at.y()));
}
