// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Worksheet.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// 72 points to the inch, 25.4 mm to the inch.
constexpr qreal PointsPerMm = 72.0 / 25.4;
// Room for a heading, the search's name and a two-line instruction; below, for the legend
// and two lines of figures.
constexpr qreal HeadingPoints = 96;
constexpr qreal FooterPoints = 64;
// Gap between heading and grid, and between grid and footer.
constexpr qreal GapPoints = 10;
// A small maze is not blown up beyond a cell a child writes in comfortably.
constexpr qreal LargestCellMm = 12;
constexpr qreal HeadingFontPoints = 15;
constexpr qreal TextFontPoints = 11;
constexpr qreal LegendFontPoints = 10;
constexpr qreal LegendBoxPoints = 13;

const QColor Ink(0, 0, 0);
const QColor WallFill(150, 150, 150);
const QColor CoordinateInk(90, 90, 90);
const QColor StartInk(0, 120, 60);
const QColor DestinationInk(170, 0, 40);
const QColor DeadEndFill(225, 225, 225);
const QColor DeadEndInk(140, 140, 140);
const QColor CutFill(255, 226, 185);
const QColor CutInk(225, 110, 0);
// The route's ink is translucent, so the cells and crosses under it still show.
const QColor RouteInk(220, 30, 30, 160);

// The painter draws in points; a font is made for that drawing.
class PagePainter {
public:
    // scale_ is dots per point horizontally; the vertical scale is taken separately from the
    // device's vertical dpi. After this, all drawing is in page points.
    PagePainter(QPagedPaintDevice &device, const WorksheetLayout &layout) : painter(&device), device_(device)
    {
        // The painter's origin is the paintable area's corner: move it to the page's.
        scale_ = device.logicalDpiX() / 72.0;
        painter.scale(scale_, device.logicalDpiY() / 72.0);
        painter.translate(-layout.PaintRect().topLeft());
        painter.setRenderHint(QPainter::Antialiasing);
    }

    QFont Font(qreal points, bool bold = false) const
    {
        QFont font;
        // The device already turns points into dots, and the painter's scale would enlarge the
        // text a second time, so the size is divided once. At 600 dpi scale_ is about 8.33: a
        // 10-point font is set as 1.2 points, which the device makes 10 dots and the painter then
        // enlarges to about 83 dots, which is 10 points.
        font.setPointSizeF(points / scale_);
        font.setBold(bold);
        return font;
    }
    // Points per unit of a font's size.
    qreal Scale() const { return scale_; }
    qreal TextWidth(const QFont &font, const QString &text) const
    {
        // Measured against the device with the shrunken font, so the width comes out in page
        // points, the painter's unit.
        return QFontMetricsF(font, &device_).horizontalAdvance(text);
    }

    QPainter painter;

private:
    QPagedPaintDevice &device_;
    qreal scale_ = 1;
};

// Each mark fits its cell, whatever the cell's size.
void PaintStart(QPainter &painter, const QRectF &cell)
{
    painter.setPen(QPen(StartInk, cell.width() * 0.08));
    painter.setBrush(Qt::NoBrush);
    // Pen widths and sizes are fractions of the cell: the ring's radius is 40% of the cell and its
    // pen 8%.
    painter.drawEllipse(cell.center(), cell.width() * 0.4, cell.height() * 0.4);
}

void PaintDestination(QPainter &painter, const QRectF &cell)
{
    const qreal inset = cell.width() * 0.12;
    // Square caps and mitre joins keep the square's corners sharp.
    painter.setPen(QPen(DestinationInk, cell.width() * 0.08, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(inset, inset, -inset, -inset));
}

void PaintDeadEnd(QPainter &painter, const QRectF &cell)
{
    painter.fillRect(cell, DeadEndFill);
    // The cross's arms stop 15% short of each edge.
    const QRectF cross = cell.adjusted(cell.width() * 0.15, cell.height() * 0.15, -cell.width() * 0.15,
                                       -cell.height() * 0.15);
    painter.setPen(QPen(DeadEndInk, cell.width() * 0.07, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void PaintCutWash(QPainter &painter, const QRectF &cell)
{
    painter.fillRect(cell, CutFill);
}

// As on the screen, a bar: here it strikes the number through.
void PaintCutBar(QPainter &painter, const QRectF &cell)
{
    painter.setPen(QPen(CutInk, cell.width() * 0.08, Qt::SolidLine, Qt::RoundCap));
    // The bar spans 72% of the cell's width, centred.
    const qreal half = cell.width() * 0.36;
    painter.drawLine(cell.center() - QPointF(half, 0), cell.center() + QPointF(half, 0));
}

void PaintCut(QPainter &painter, const QRectF &cell)
{
    PaintCutWash(painter, cell);
    PaintCutBar(painter, cell);
}

QPen RoutePen(qreal cell)
{
    // The pen is 22% of a cell wide, with round caps and joins, so the line's turns at the cell
    // centres are smooth.
    return QPen(RouteInk, cell * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void PaintRoute(QPainter &painter, const WorksheetLayout &layout, const std::vector<CellXY> &route)
{
    QPainterPath line;
    // The line runs through the centres of the route's cells in order. A route of one cell gives
    // only a moveTo, and an empty route gives an empty path, so neither draws anything.
    for (std::size_t i = 0; i < route.size(); ++i) {
        const QPointF centre = layout.CellRect(route[i]).center();
        if (i == 0)
            line.moveTo(centre);
        else
            line.lineTo(centre);
    }
    painter.strokePath(line, RoutePen(layout.CellPoints()));
}

void PaintCells(QPainter &painter, const WorksheetLayout &layout, const WorksheetContent &content)
{
    // The grid area is filled white first, so only closed cells need painting, in grey.
    painter.fillRect(layout.GridRect(), Qt::white);
    for (std::int32_t y = 0; y < content.rows; ++y) {
        for (std::int32_t x = 0; x < content.columns; ++x) {
            if (!content.IsOpen({x, y}))
                painter.fillRect(layout.CellRect({x, y}), WallFill);
        }
    }
}

void PaintGridLines(QPainter &painter, const WorksheetLayout &layout, const WorksheetContent &content)
{
    const QRectF grid = layout.GridRect();
    const qreal cell = layout.CellPoints();
    painter.setPen(QPen(Ink, 0.4));
    // Inner lines run from 1 to columns - 1 and rows - 1, since the heavier outline drawn after
    // them makes the outer edges.
    for (std::int32_t x = 1; x < content.columns; ++x)
        painter.drawLine(QPointF(grid.left() + x * cell, grid.top()), QPointF(grid.left() + x * cell, grid.bottom()));
    for (std::int32_t y = 1; y < content.rows; ++y)
        painter.drawLine(QPointF(grid.left(), grid.top() + y * cell), QPointF(grid.right(), grid.top() + y * cell));
    painter.setPen(QPen(Ink, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(grid);
}

// Columns and rows counted from 1, as the program's sentences count them.
void PaintCoordinates(PagePainter &page, const WorksheetLayout &layout, const WorksheetContent &content)
{
    const qreal cell = layout.CellPoints();
    // The numbers are 42% of a cell, capped at 9 points. Column numbers sit one cell above the
    // grid and row numbers one cell to its left, the extra column and row the layout reserves. Row
    // numbers are right-aligned 15% of a cell short of the grid.
    page.painter.setFont(page.Font(std::min(cell * 0.42, 9.0)));
    page.painter.setPen(CoordinateInk);
    for (std::int32_t x = 0; x < content.columns; ++x)
        page.painter.drawText(layout.CellRect({x, 0}).translated(0, -cell), Qt::AlignCenter, QString::number(x + 1));
    for (std::int32_t y = 0; y < content.rows; ++y) {
        const QRectF label = layout.CellRect({0, y}).translated(-cell, 0).adjusted(0, 0, -cell * 0.15, 0);
        page.painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(y + 1));
    }
}

void PaintEnds(QPainter &painter, const WorksheetLayout &layout, const WorksheetContent &content)
{
    PaintStart(painter, layout.CellRect(content.start));
    PaintDestination(painter, layout.CellRect(content.goal));
}

// The largest number fits its cell with some room around it.
QFont NumberFont(const PagePainter &page, qreal cell, std::size_t count)
{
    // A string of as many 8s as the largest number has digits, at least two. Its width is measured
    // at 10 points and the font scaled so the string spans 62% of the cell, capped at 45% of the
    // cell. If "88" were 11 points wide at 10 points in a 20-point cell: 10 * 20 * 0.62 / 11 ≈
    // 11.3, capped at 9.
    const QString widest(QString::number(std::max<std::size_t>(count, 10)).size(), QLatin1Char('8'));
    const qreal reference = 10;
    const qreal wide = page.TextWidth(page.Font(reference), widest);
    return page.Font(std::min(cell * 0.45, reference * cell * 0.62 / wide));
}

// Each number on a patch of its cell's own colour, so the route and the crosses pass behind it.
void PaintNumbers(PagePainter &page, const WorksheetLayout &layout, const WorksheetContent &content)
{
    const QFont font = NumberFont(page, layout.CellPoints(), content.order.size());
    // One colour per cell, indexed row by row as y * columns + x and sized like content.open. A
    // cell listed as both a dead end and a cut ends up with the cut's fill.
    std::vector<QColor> background(content.open.size(), Qt::white);
    for (const CellXY &cell : content.deadEnds)
        background[static_cast<std::size_t>(cell.y * content.columns + cell.x)] = DeadEndFill;
    for (const CellXY &cell : content.cuts)
        background[static_cast<std::size_t>(cell.y * content.columns + cell.x)] = CutFill;
    page.painter.setFont(font);
    page.painter.setPen(Ink);
    // Numbers give the order of visiting, from 1.
    for (std::size_t i = 0; i < content.order.size(); ++i) {
        const CellXY cell = content.order[i];
        const QRectF rect = layout.CellRect(cell);
        const QString number = QString::number(i + 1);
        // Multiplying by Scale() undoes the division in Font(), giving the font's height in page
        // points. The patch is the number's width plus 30% of that height, 1.05 heights tall,
        // centred on the cell, so it hides the route line behind the digits.
        const qreal height = font.pointSizeF() * page.Scale();
        QRectF patch(0, 0, page.TextWidth(font, number) + height * 0.3, height * 1.05);
        patch.moveCenter(rect.center());
        page.painter.fillRect(patch, background[static_cast<std::size_t>(cell.y * content.columns + cell.x)]);
        page.painter.drawText(rect, Qt::AlignCenter, number);
    }
}

void PaintHeading(PagePainter &page, const WorksheetLayout &layout, const QString &title, const QString &search,
                  const QString &instruction)
{
    QRectF rect = layout.HeadingRect();
    page.painter.setPen(Ink);
    page.painter.setFont(page.Font(HeadingFontPoints, true));
    page.painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, title);
    // Lines are stacked by fixed multiples of their font size, 1.8 under the heading and 1.6 under
    // the search's name, with no measuring. The instruction wraps within what remains of the
    // heading's rectangle.
    rect.setTop(rect.top() + HeadingFontPoints * 1.8);
    page.painter.setFont(page.Font(TextFontPoints, true));
    page.painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, search);
    rect.setTop(rect.top() + TextFontPoints * 1.6);
    page.painter.setFont(page.Font(TextFontPoints));
    page.painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, instruction);
}

// A row of small cells with a mark each, the word beside it. Returns where the row ends.
using MarkPainter = void (*)(QPainter &, const QRectF &);
struct LegendEntry {
    MarkPainter paint;
    QString word;
};

qreal PaintLegend(PagePainter &page, const WorksheetLayout &layout, const std::vector<LegendEntry> &entries)
{
    const QRectF footer = layout.FooterRect();
    const QFont font = page.Font(LegendFontPoints);
    page.painter.setFont(font);
    qreal x = footer.left();
    const qreal y = footer.top();
    // All entries go in one row with no wrapping. Each entry is a white box with its mark and a
    // thin border, the word 4 points to its right, and the next box 16 points after the word.
    for (const LegendEntry &entry : entries) {
        const QRectF box(x, y, LegendBoxPoints, LegendBoxPoints);
        page.painter.fillRect(box, Qt::white);
        entry.paint(page.painter, box);
        page.painter.setPen(QPen(Ink, 0.4));
        page.painter.setBrush(Qt::NoBrush);
        page.painter.drawRect(box);
        const qreal width = page.TextWidth(font, entry.word);
        page.painter.setPen(Ink);
        page.painter.drawText(QRectF(box.right() + 4, y, width + 2, LegendBoxPoints), Qt::AlignLeft | Qt::AlignVCenter,
                              entry.word);
        x = box.right() + 4 + width + 16;
    }
    return y + LegendBoxPoints;
}

void PaintRouteSample(QPainter &painter, const QRectF &box)
{
    // The sample uses the route's pen at the box's size and spans its middle 60%.
    painter.setPen(RoutePen(box.width()));
    painter.drawLine(QPointF(box.left() + box.width() * 0.2, box.center().y()),
                     QPointF(box.right() - box.width() * 0.2, box.center().y()));
}

void PaintTask(PagePainter &page, const WorksheetLayout &layout, const WorksheetContent &content,
               const WorksheetTexts &texts)
{
    PaintHeading(page, layout, texts.taskTitle, texts.search, texts.instruction);
    // Grid lines are drawn over the grey walls; the start and destination marks are drawn last,
    // over everything.
    PaintCells(page.painter, layout, content);
    PaintGridLines(page.painter, layout, content);
    PaintCoordinates(page, layout, content);
    PaintEnds(page.painter, layout, content);
    PaintLegend(page, layout, {{PaintStart, texts.start}, {PaintDestination, texts.destination}});
}

void PaintAnswer(PagePainter &page, const WorksheetLayout &layout, const WorksheetContent &content,
                 const WorksheetTexts &texts)
{
    PaintHeading(page, layout, texts.answerTitle, texts.search, QString());
    PaintCells(page.painter, layout, content);
    // Order matters here. The dead-end crosses and cut washes lie under the grid lines, the route
    // over them, the numbers' patches over the route, then the ends. The cut bars come last so
    // they strike through the numbers.
    for (const CellXY &cell : content.deadEnds)
        PaintDeadEnd(page.painter, layout.CellRect(cell));
    for (const CellXY &cell : content.cuts)
        PaintCutWash(page.painter, layout.CellRect(cell));
    PaintGridLines(page.painter, layout, content);
    PaintCoordinates(page, layout, content);
    PaintRoute(page.painter, layout, content.route);
    PaintNumbers(page, layout, content);
    PaintEnds(page.painter, layout, content);
    for (const CellXY &cell : content.cuts)
        PaintCutBar(page.painter, layout.CellRect(cell));
    const qreal below = PaintLegend(page, layout,
                                    {{PaintStart, texts.start},
                                     {PaintDestination, texts.destination},
                                     {PaintDeadEnd, texts.deadEnd},
                                     {PaintCut, texts.cut},
                                     {PaintRouteSample, texts.route}});
    // The figures start 8 points below the legend's row and wrap within the footer's width.
    QRectF figures = layout.FooterRect();
    figures.setTop(below + 8);
    page.painter.setFont(page.Font(TextFontPoints));
    page.painter.setPen(Ink);
    page.painter.drawText(figures, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texts.figures);
}

} // namespace

QPageSize WorksheetPaper(const QLocale &locale)
{
    // Letter for the US measurement system, A4 for every other locale.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

WorksheetLayout::WorksheetLayout(const QPageLayout &page, std::int32_t columns, std::int32_t rows)
    : paint_(page.paintRectPoints())
{
    // One more column and row than the cells, for the coordinates.
    const qreal width = paint_.width();
    // Height left after the heading, the footer and both gaps.
    const qreal height = paint_.height() - HeadingPoints - FooterPoints - 2 * GapPoints;
    // The cell is the smallest of the width per column, the height per row (each with one extra
    // for the coordinates) and 12 mm, and never below 0. With a 500 x 700-point paint area, 20
    // columns and 30 rows: 700 - 96 - 64 - 20 = 520; 500 / 21 ≈ 23.8, 520 / 31 ≈ 16.8 and 12 mm ≈
    // 34.0, so cells are 16.8 points.
    cell_ = std::max(0.0, std::min({width / (columns + 1), height / (rows + 1), LargestCellMm * PointsPerMm}));
    const QSizeF cells(cell_ * columns, cell_ * rows);
    // The cells and their coordinates centred across the page, just below the heading.
    const qreal left = paint_.left() + (width - cell_ * (columns + 1)) / 2 + cell_;
    // Below the heading and one gap, plus one cell for the column numbers.
    const qreal top = paint_.top() + HeadingPoints + GapPoints + cell_;
    grid_ = QRectF(QPointF(left, top), cells);
}

bool WorksheetLayout::Fits() const
{
    // A cell smaller than SmallestCellMm means the page is refused; PaintWorksheet() then paints
    // nothing.
    return cell_ >= SmallestCellMm * PointsPerMm;
}

QRectF WorksheetLayout::CellRect(CellXY cell) const
{
    return QRectF(grid_.left() + cell.x * cell_, grid_.top() + cell.y * cell_, cell_, cell_);
}

QRectF WorksheetLayout::HeadingRect() const
{
    return QRectF(paint_.left(), paint_.top(), paint_.width(), HeadingPoints);
}

QRectF WorksheetLayout::FooterRect() const
{
    // The footer follows the grid's bottom rather than the page's, so on a small grid it sits
    // close under the cells.
    return QRectF(paint_.left(), grid_.bottom() + GapPoints, paint_.width(), FooterPoints);
}

bool PaintWorksheet(QPagedPaintDevice &device, const WorksheetContent &content, const WorksheetTexts &texts)
{
    // The layout comes from the device's own page layout. When it fits, the task and the answer
    // are painted with one painter and one layout, on two pages separated by newPage().
    const WorksheetLayout layout(device.pageLayout(), content.columns, content.rows);
    if (!layout.Fits())
        return false;
    PagePainter page(device, layout);
    PaintTask(page, layout, content, texts);
    device.newPage();
    PaintAnswer(page, layout, content, texts);
    return true;
}
