// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeScrollView.h"

#include "CoordinateRuler.h"
#include "MazeMapView.h"
#include "PageGeometry.h"
#include "ViewScale.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>

namespace {

// Fitted a hair smaller than the exact ratio, so that rounding never brings a scroll bar.
constexpr double FitMargin = 1 - 1e-9;
// A pixel for every 100 cells of the largest maze.
constexpr double MinimumZoom = 1e-4;

void ScrollToShow(QScrollBar *bar, int low, int high, int margin, bool toTheMiddle)
{
    const int page = bar->pageStep();
    // Room on both sides only where the view has it.
    margin = std::max(0, std::min(margin, (page - (high - low)) / 2));
    const bool before = low - margin < bar->value();
    const bool after = high + margin > bar->value() + page;
    // The target is centred only when it lies, margins included, partly outside the page. Example:
    // page 500, target 100..140, value 200 gives (240 - 500) / 2 = -130, which the scroll bar
    // clamps to 0.
    if ((before || after) && toTheMiddle)
        bar->setValue((low + high - page) / 2);
    else if (before)
        bar->setValue(low - margin);
    else if (after)
        bar->setValue(high + margin - page);
}

} // namespace

MazeScrollView::MazeScrollView(const MazeGrid &grid, const MazePicture &picture, QWidget *parent)
    : QAbstractScrollArea(parent), grid_(grid)
{
    setFrameShape(QFrame::NoFrame);
    // The cell cursor takes the focus, not the frame around it.
    setFocusPolicy(Qt::NoFocus);
    // The page's own background shows beyond the picture, as it always has.
    viewport()->setAutoFillBackground(false);
    viewport()->setBackgroundRole(QPalette::Window);
    // The map is a child of the viewport and is sized to it in resizeEvent. Scrolling never moves
    // it; SetView shifts what it paints instead.
    map_ = new MazeMapView(grid, picture, viewport());
    columnNumbers_ = new CoordinateRuler(Qt::Horizontal, this);
    rowNumbers_ = new CoordinateRuler(Qt::Vertical, this);
    columnNumbers_->setObjectName("ColumnNumbers");
    rowNumbers_->setObjectName("RowNumbers");
    columnNumbers_->hide();
    rowNumbers_->hide();
    connect(map_, &MazeMapView::ZoomAt, this, &MazeScrollView::ZoomAt);
    // A size change that ShowChanges finds reruns fitting, scroll bars and rulers.
    connect(map_, &MazeMapView::MazeSizeChanged, this, &MazeScrollView::UpdateContent);
    connect(map_, &MazeMapView::CursorMoved, this, [this](CellXY cell) {
        const CellXY corner = PixelOfCell(cell.x, cell.y);
        Follow(QRect(corner.x, corner.y, CellSize, CellSize));
    });
}

QSize MazeScrollView::sizeHint() const
{
    const QMargins margins = viewportMargins();
    // Only the left and top margins are added, because the rulers sit only on those sides.
    return DesignedPageSize + QSize(margins.left(), margins.top());
}

QSize MazeScrollView::minimumSizeHint() const
{
    return {2 * CellSize, 2 * CellSize};
}

void MazeScrollView::ZoomIn()
{
    SetZoom(ZoomInStep(zoom_));
}

void MazeScrollView::ZoomOut()
{
    SetZoom(ZoomOutStep(zoom_));
}

void MazeScrollView::ActualSize()
{
    SetZoom(1);
}

void MazeScrollView::SetZoom(double zoom)
{
    SetFitting(false);
    ApplyZoom(zoom, QRectF(viewport()->rect()).center());
}

void MazeScrollView::ZoomAt(int steps, QPointF anchor)
{
    double zoom = zoom_;
    // Each step starts from the zoom the last one gave. Zero steps leave the zoom as it is but
    // still end fitting.
    for (int i = 0; i < std::abs(steps); ++i)
        zoom = steps > 0 ? ZoomInStep(zoom) : ZoomOutStep(zoom);
    SetFitting(false);
    ApplyZoom(zoom, anchor);
}

void MazeScrollView::SetFitting(bool fitting)
{
    if (fitting == fitting_)
        return;
    fitting_ = fitting;
    emit FittingChanged(fitting_);
    // Turning fitting off keeps the current zoom.
    if (fitting_)
        ApplyZoom(FittingZoom(), QRectF(viewport()->rect()).center());
}

void MazeScrollView::ApplyZoom(double zoom, QPointF anchor)
{
    // The anchor's picture point must be taken with the old zoom, before zoom_ changes. Example:
    // offset 100, anchor 50, zoom 1 gives point 150; at zoom 2 the wanted value is 300 - 50 = 250.
    const QPointF pictureAnchor = (QPointF(map_->Offset()) + anchor) / zoom_;
    const bool changed = zoom != zoom_;
    zoom_ = zoom;
    UpdateRulers();
    // The ranges must match the new zoom before the values are set, or setValue clamps them to the
    // old range.
    UpdateScrollBars();
    const QPointF wanted = pictureAnchor * zoom_ - anchor;
    horizontalScrollBar()->setValue(qRound(wanted.x()));
    verticalScrollBar()->setValue(qRound(wanted.y()));
    // setValue calls scrollContentsBy only when the value changes, so the view is pushed here in
    // any case.
    ShowView();
    if (changed)
        emit ZoomChanged(zoom_);
}

QSize MazeScrollView::MaximumRoom() const
{
    const QMargins margins = viewportMargins();
    // The frame is taken off both sides, the margins only left and top.
    return size() - QSize(2 * frameWidth() + margins.left(), 2 * frameWidth() + margins.top());
}

double MazeScrollView::FittingZoom() const
{
    const QSize room = MaximumRoom();
    const QSize shown = ShownPart();
    // ShownPart is at least 1 x 1, so neither division is by zero. Example: room 800 x 600 and
    // shown 640 x 480 give 1.25.
    const double zoom = std::min(double(room.width()) / shown.width(), double(room.height()) / shown.height());
    // Beyond the last step a small maze only grows blurred.
    return std::clamp(zoom * FitMargin, MinimumZoom, ZoomStepsPercent.back() / 100.0);
}

QSize MazeScrollView::ScrolledPart() const
{
    const QSize maze(grid_.MazeSizeX * CellSize, grid_.MazeSizeY * CellSize);
    // A maze of zero cells still gives 1 x 1, so the scroll-bar and fitting sums stay finite.
    return (wholeMaze_ ? maze : maze.boundedTo(DesignedPageSize)).expandedTo(QSize(1, 1));
}

QSize MazeScrollView::ShownPart() const
{
    const QSize maze(grid_.MazeSizeX * CellSize, grid_.MazeSizeY * CellSize);
    return (wholeMaze_ ? maze : maze.boundedTo(QSize(MapWidthPx, MapHeightPx))).expandedTo(QSize(1, 1));
}

void MazeScrollView::SetWholeMaze(bool whole)
{
    if (whole == wholeMaze_)
        return;
    wholeMaze_ = whole;
    // The map switches first, so its composed pixels and opaque flag are reset before the new
    // content is laid out.
    map_->SetWholeMaze(whole);
    UpdateContent();
}

void MazeScrollView::UpdateContent()
{
    UpdateRulers();
    if (fitting_)
        ApplyZoom(FittingZoom(), QRectF(viewport()->rect()).center());
    else
        UpdateScrollBars();
    ShowView();
}

void MazeScrollView::ShowCoordinates(bool shown)
{
    coordinatesShown_ = shown;
    columnNumbers_->setVisible(shown);
    rowNumbers_->setVisible(shown);
    UpdateRulers();
    UpdateContent();
}

void MazeScrollView::UpdateScrollBars()
{
    const QSize scrolled = ScrolledPart();
    // The size is rounded up, so the last partial pixel can be scrolled to.
    const QSize content(static_cast<int>(std::ceil(scrolled.width() * zoom_)),
                        static_cast<int>(std::ceil(scrolled.height() * zoom_)));
    // Content that fits the view without scroll bars gets none, whatever shows now.
    const QSize room = content.boundedTo(MaximumRoom()) == content ? MaximumRoom() : viewport()->size();
    // One cell per arrow step, never less than a pixel.
    const int step = std::max(1, static_cast<int>(std::lround(CellSize * zoom_)));
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    horizontalScrollBar()->setSingleStep(step);
    verticalScrollBar()->setRange(0, std::max(0, content.height() - room.height()));
    verticalScrollBar()->setPageStep(room.height());
    verticalScrollBar()->setSingleStep(step);
}

// The numbers follow the view; their margins are as wide as the largest number needs.
void MazeScrollView::UpdateRulers()
{
    // The sums round up, so a partly shown cell is numbered.
    const std::int32_t pictureColumns = (MapWidthPx + CellSize - 1) / CellSize;
    const std::int32_t pictureRows = (MapHeightPx + CellSize - 1) / CellSize;
    const std::int32_t columns = wholeMaze_ ? grid_.MazeSizeX : std::min(grid_.MazeSizeX, pictureColumns);
    const std::int32_t rows = wholeMaze_ ? grid_.MazeSizeY : std::min(grid_.MazeSizeY, pictureRows);
    columnNumbers_->SetCells(columns, zoom_, horizontalScrollBar()->value());
    rowNumbers_->SetCells(rows, zoom_, verticalScrollBar()->value());
    const QMargins margins = coordinatesShown_ ? QMargins(rowNumbers_->Thickness(), columnNumbers_->Thickness(), 0, 0)
                                               : QMargins();
    // A change of margins resizes the viewport, which comes back through resizeEvent. Setting them
    // only when they differ ends that round.
    if (margins != viewportMargins())
        setViewportMargins(margins);
    const QRect view = viewport()->geometry();
    // Each ruler fills its margin strip, alongside the viewport.
    columnNumbers_->setGeometry(view.left(), view.top() - margins.top(), view.width(), margins.top());
    rowNumbers_->setGeometry(view.left() - margins.left(), view.top(), margins.left(), view.height());
}

void MazeScrollView::ShowView()
{
    map_->SetView(zoom_, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
    UpdateRulers();
}

void MazeScrollView::Follow(const QRect &picture, bool toTheMiddle)
{
    // ViewRectOf gives widget positions; adding the offset turns them into scroll positions, the
    // units of the scroll bars' values.
    const QRect target = map_->ViewRectOf(picture).translated(map_->Offset());
    const int margin = static_cast<int>(std::lround(CellSize * zoom_));
    // One is added to right and bottom because QRect's right and bottom are inclusive.
    ScrollToShow(horizontalScrollBar(), target.left(), target.right() + 1, margin, toTheMiddle);
    ScrollToShow(verticalScrollBar(), target.top(), target.bottom() + 1, margin, toTheMiddle);
}

// The viewport's resizes come here, and with them the view's own.
void MazeScrollView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    map_->resize(viewport()->size());
    UpdateContent();
}

void MazeScrollView::scrollContentsBy(int, int)
{
    ShowView();
}
