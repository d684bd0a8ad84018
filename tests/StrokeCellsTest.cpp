// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureGeometry.h"
#include "StrokeCells.h"

#include <QPointF>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Formats cells as "(x,y)" separated by spaces, in the order StrokeCells returns them.
QString CellsText(const std::vector<CellXY> &cells)
{
    QStringList texts;
    for (const CellXY &cell : cells)
        texts << QString("(%1,%2)").arg(cell.x).arg(cell.y);
    return texts.join(' ');
}

// Positions in picture pixels, given in cells as the view gives them.
std::vector<CellXY> Stroke(QPointF from, QPointF to)
{
    // StrokeCells takes positions in cell units, so each pixel coordinate is divided by CellSize;
    // a cell boundary falls on a whole number.
    return StrokeCells(from.x() / CellSize, from.y() / CellSize, to.x() / CellSize, to.y() / CellSize);
}

CellXY CellOf(QPointF p)
{
    // floor rather than truncation, so a point just left of zero falls in cell -1: -0.5 / 30
    // floors to -1, where truncation would give 0.
    return {static_cast<std::int32_t>(std::floor(p.x() / CellSize)),
            static_cast<std::int32_t>(std::floor(p.y() / CellSize))};
}

// Whether the segment touches the cell's square, widened by a hair for rounding: the segment
// is clipped against the square's four sides in turn.
bool Touches(QPointF from, QPointF to, CellXY cell)
{
    // The hair lets a segment that only grazes a corner count as touching, despite rounding in the
    // divisions below.
    constexpr double hair = 1e-6;
    // The cell's square spans [x·CellSize, (x+1)·CellSize] on each axis, widened by the hair on
    // both sides.
    const double lows[2] = {cell.x * double(CellSize) - hair, cell.y * double(CellSize) - hair};
    const double highs[2] = {(cell.x + 1) * double(CellSize) + hair, (cell.y + 1) * double(CellSize) + hair};
    const double starts[2] = {from.x(), from.y()};
    const double deltas[2] = {to.x() - from.x(), to.y() - from.y()};
    // The segment is from + t·(to − from) for t in [0, 1]; each axis narrows that range to where
    // the segment lies within the square's slab.
    double enter = 0;
    double leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        // A segment parallel to this axis never crosses the slab's sides: it either lies within
        // the slab for all t or misses the square entirely.
        if (deltas[axis] == 0) {
            if (starts[axis] < lows[axis] || starts[axis] > highs[axis])
                return false;
            continue;
        }
        // The values of t where the segment meets the slab's low and high sides; with a negative
        // delta they come out reversed, hence the swap.
        double a = (lows[axis] - starts[axis]) / deltas[axis];
        double b = (highs[axis] - starts[axis]) / deltas[axis];
        if (a > b)
            std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    // A non-empty range means some point of the segment is in the square. For (15,15) to (75,75)
    // and cell (1,0), x gives [0.25, 0.75] and y gives [-0.25, 0.25], so enter = leave = 0.25:
    // only the corner (30,30) is touched.
    return enter <= leave;
}

// Positions on a cell border half of the time, so strokes through corners come up often.
double RandomPosition(QRandomGenerator &random)
{
    // Spans [-300, 1200), reaching past both ends of the strokes' usual area and into negative
    // positions.
    const double p = random.bounded(1500.0) - 300.0;
    // On a coin toss the position is snapped to the nearest multiple of CellSize, a cell border;
    // with both coordinates snapped, the point is a corner.
    return random.bounded(2) == 0 ? std::round(p / CellSize) * CellSize : p;
}

} // namespace

class StrokeCellsTest : public QObject {
    Q_OBJECT

private slots:
    void strokeCells_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QString>("cells");
        // 15/30 = 0.5 and 100/30 ≈ 3.3, so the stroke covers cells 0 to 3 of row 0.
        QTest::newRow("horizontal") << QPointF(15, 15) << QPointF(100, 15) << "(0,0) (1,0) (2,0) (3,0)";
        QTest::newRow("vertical") << QPointF(45, 10) << QPointF(45, 95) << "(1,0) (1,1) (1,2) (1,3)";
        // A stroke lying on the border y = 30 counts as in row 1, the row below it, as
        // floor(30/30) = 1.
        QTest::newRow("along a cell border") << QPointF(0, 30) << QPointF(90, 30) << "(0,1) (1,1) (2,1) (3,1)";
        // The line passes exactly through (30,30) and (60,60); at each corner the horizontal step
        // is taken before the vertical one.
        QTest::newRow("diagonal through corners: horizontal first")
            << QPointF(15, 15) << QPointF(75, 75) << "(0,0) (1,0) (1,1) (2,1) (2,2)";
        // Corners at both ends: (90,90) is in cell (3,3), giving 3 + 3 + 1 = 7 cells.
        QTest::newRow("diagonal from corner to corner")
            << QPointF(0, 0) << QPointF(90, 90) << "(0,0) (1,0) (1,1) (2,1) (2,2) (3,2) (3,3)";
        // Backwards, the horizontal step still comes first at each corner.
        QTest::newRow("diagonal backwards") << QPointF(75, 75) << QPointF(15, 15)
                                            << "(2,2) (1,2) (1,1) (0,1) (0,0)";
        QTest::newRow("diagonal up and right") << QPointF(15, 75) << QPointF(75, 15)
                                               << "(0,2) (1,2) (1,1) (2,1) (2,0)";
        // A slightly steeper line crosses each horizontal border just before the vertical one, so
        // the vertical step comes first: (0,1) before (1,1).
        QTest::newRow("a hair below the corners") << QPointF(15, 15) << QPointF(75, 75.001)
                                                  << "(0,0) (0,1) (1,1) (1,2) (2,2)";
        QTest::newRow("shallow") << QPointF(5, 5) << QPointF(125, 35) << "(0,0) (1,0) (2,0) (3,0) (3,1) (4,1)";
        QTest::newRow("steep") << QPointF(5, 5) << QPointF(35, 125) << "(0,0) (0,1) (0,2) (0,3) (1,3) (1,4)";
        QTest::newRow("shallow backwards") << QPointF(125, 35) << QPointF(5, 5)
                                           << "(4,1) (3,1) (3,0) (2,0) (1,0) (0,0)";
        // -5/30 floors to -1, and -65/30 ≈ -2.17 floors to -3.
        QTest::newRow("negative coordinates") << QPointF(-5, -5) << QPointF(-65, 10)
                                              << "(-1,-1) (-1,0) (-2,0) (-3,0)";
        QTest::newRow("across zero") << QPointF(-0.5, 15) << QPointF(0.5, 15) << "(-1,0) (0,0)";
        // Cells are not limited to any maze size: 700/30 ≈ 23.3 gives cell 23.
        QTest::newRow("beyond the maze") << QPointF(700, 15) << QPointF(760, 15) << "(23,0) (24,0) (25,0)";
        // The end (610,430) is in cell (20,14): 20 + 14 + 1 = 35 cells, each a side step from the
        // last.
        QTest::newRow("a fast stroke across the window")
            << QPointF(10, 20) << QPointF(610, 430)
            << "(0,0) (0,1) (1,1) (2,1) (2,2) (3,2) (3,3) (4,3) (5,3) (5,4) (6,4) (6,5) (7,5) (8,5) (8,6) (9,6) "
               "(9,7) (10,7) (11,7) (11,8) (12,8) (12,9) (13,9) (13,10) (14,10) (15,10) (15,11) (16,11) (16,12) "
               "(17,12) (18,12) (18,13) (19,13) (19,14) (20,14)";
        QTest::newRow("within one cell") << QPointF(3, 4) << QPointF(27, 28) << "(0,0)";
        // A single point still yields its own cell: 50/30 ≈ 1.7 gives (1,1).
        QTest::newRow("zero length") << QPointF(50, 50) << QPointF(50, 50) << "(1,1)";
    }

    void strokeCells()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QTEST(CellsText(Stroke(from, to)), "cells");
    }

    void wildPositions_data()
    {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        constexpr double inf = std::numeric_limits<double>::infinity();
        constexpr double huge = std::numeric_limits<double>::max();
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QString>("ends");
        QTest::addColumn<int>("count");
        // A NaN or infinite coordinate at either end yields no cells at all.
        QTest::newRow("NaN start") << QPointF(nan, 15) << QPointF(15, 15) << "" << 0;
        QTest::newRow("NaN end") << QPointF(15, 15) << QPointF(15, nan) << "" << 0;
        QTest::newRow("infinite end") << QPointF(15, 15) << QPointF(inf, 15) << "" << 0;
        QTest::newRow("minus infinite start") << QPointF(15, -inf) << QPointF(15, 15) << "" << 0;
        // 2^20 / 30 = 34952.5: the clamped position lies in cell -34953.
        QTest::newRow("far left is clamped") << QPointF(-1e300, 15) << QPointF(15, 15) << "(-34953,0) (0,0)"
                                             << 34954;
        // +huge lands in cell 34952 and -huge in -34953, so the stroke from (34952,34952) to
        // (34952,-34953) has 0 + 69905 + 1 = 69906 cells.
        QTest::newRow("the largest numbers are clamped")
            << QPointF(huge, huge) << QPointF(huge, -huge) << "(34952,34952) (34952,-34953)" << 69906;
    }

    void wildPositions()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        const std::vector<CellXY> cells = Stroke(from, to);
        QTEST(static_cast<int>(cells.size()), "count");
        // Only the two ends are compared, since the clamped strokes list tens of thousands of
        // cells; no cells compares as the empty string.
        QTEST(cells.empty() ? QString() : CellsText({cells.front(), cells.back()}), "ends");
    }

    // Over many strokes, corners included: the ends are the pointer's cells, each step is to
    // a side neighbour towards the end, and the segment touches every cell listed.
    void randomStrokes()
    {
        // A fixed seed makes every run draw the same 3000 strokes, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int i = 0; i < 3000; ++i) {
            const QPointF from(RandomPosition(random), RandomPosition(random));
            const QPointF to(RandomPosition(random), RandomPosition(random));
            const std::vector<CellXY> cells = Stroke(from, to);
            // The message shown on any failure names the stroke's ends and the cells returned.
            const QByteArray stroke = QString("(%1,%2) to (%3,%4): %5")
                                          .arg(from.x())
                                          .arg(from.y())
                                          .arg(to.x())
                                          .arg(to.y())
                                          .arg(CellsText(cells))
                                          .toUtf8();
            // The expected end cells come from floor, independently of StrokeCells.
            const CellXY first = CellOf(from);
            const CellXY last = CellOf(to);
            QVERIFY2(!cells.empty() && cells.front() == first && cells.back() == last, stroke);
            // With every step a single side step (checked below), a count of exactly the end
            // cells' distance plus one means no step goes away from the end.
            QVERIFY2(cells.size() == std::size_t(std::abs(last.x - first.x) + std::abs(last.y - first.y) + 1), stroke);
            for (std::size_t k = 1; k < cells.size(); ++k) {
                const int dx = cells[k].x - cells[k - 1].x;
                const int dy = cells[k].y - cells[k - 1].y;
                QVERIFY2(std::abs(dx) + std::abs(dy) == 1, stroke);
            }
            // No cell is listed that the segment misses, at least up to the hair Touches allows.
            for (const CellXY &cell : cells)
                QVERIFY2(Touches(from, to, cell), stroke);
        }
    }
};

QTEST_APPLESS_MAIN(StrokeCellsTest)
#include "StrokeCellsTest.moc"
