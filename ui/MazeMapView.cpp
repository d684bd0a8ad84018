#include "MazeMapView.h"

#include "PageGeometry.h"

#include <QMouseEvent>
#include <QtMath>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>

MazeMapView::MazeMapView(const QImage &picture, QWidget *parent) : QWidget(parent), picture_(picture) {}

QSize MazeMapView::sizeHint() const
{
    return DesignedPageSize;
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
    if (at.x() >= 0 && at.y() >= 0)
        emit MouseDown(event->button(), event->modifiers(), qFloor(at.x()), qFloor(at.y()));
}
