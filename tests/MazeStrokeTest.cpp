// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeStroke.h"
#include "PictureGeometry.h"
#include "TestSupport.h"

#include <QPointF>
#include <QTest>

namespace {

// The centre of a cell, in picture pixels.
QPointF Centre(int x, int y)
{
    // Dividing by 2.0 keeps the result in floating point. With 30-pixel cells, cell (3, 2) gives
    // (105, 75).
    return {x * CellSize + CellSize / 2.0, y * CellSize + CellSize / 2.0};
}

} // namespace

class MazeStrokeTest : public QObject {
    Q_OBJECT

private slots:
    // A press, then the pointer positions of the drag: the maze afterwards.
    void strokes_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QList<QPointF>>("positions");
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<int>("changes");
        QTest::newRow("a press alone flips one cell")
            << QStringList{"....", "...."} << QList<QPointF>{Centre(1, 1)} << QStringList{"....", ".#.."} << 1;
        // The jump from (1, 0) to (3, 0) still marks (2, 0), because the stroke fills every cell
        // between two positions; that gives 4 changes.
        QTest::newRow("a drag along a row")
            << QStringList{"....", "...."} << QList<QPointF>{Centre(0, 0), Centre(1, 0), Centre(3, 0)}
            << QStringList{"####", "...."} << 4;
        // One jump from corner to corner: the cells between share sides, so no gap is left.
        QTest::newRow("a fast diagonal leaves no holes")
            << QStringList{"....", "....", "...."} << QList<QPointF>{Centre(0, 0), Centre(3, 2)}
            << QStringList{"##..", ".##.", "..##"} << 6;
        // It passes the corner of (2,0) and (3,1) exactly; the row is finished first.
        QTest::newRow("a shallow fast line through a corner")
            << QStringList{"......", "......"} << QList<QPointF>{QPointF(2, 2), QPointF(178, 58)}
            << QStringList{"####..", "...###"} << 7;
        // From pixel (2, 10) to (178, 58) the line crosses y = 30 near x = 75, inside column 2. So
        // row 0 gets columns 0 to 2 and row 1 gets columns 2 to 5: 7 cells in all.
        QTest::newRow("a shallow fast line")
            << QStringList{"......", "......"} << QList<QPointF>{QPointF(2, 10), QPointF(178, 58)}
            << QStringList{"###...", "..####"} << 7;
        // The first cell is a wall, so the whole stroke clears. The five walls along row 0 and at
        // (3, 1) become pathways, while (0, 1) is never touched.
        QTest::newRow("a stroke that starts on a wall clears walls")
            << QStringList{"####", "#..#"} << QList<QPointF>{Centre(0, 0), Centre(3, 0), Centre(3, 1)}
            << QStringList{"....", "#..."} << 5;
        // Codes 2 and 7 are not walls, so the drawing stroke turns them into walls as well, and
        // all four cells count as changes.
        QTest::newRow("codes other than 1 take the new state")
            << QStringList{".27.", "...."} << QList<QPointF>{Centre(0, 0), Centre(3, 0)}
            << QStringList{"####", "...."} << 4;
        // Of all the cells passed, only (1, 1), (2, 1) and (2, 0) lie inside the 3 x 2 grid. Going
        // outside does not end the stroke.
        QTest::newRow("cells outside the maze are ignored")
            << QStringList{"...", "..."} << QList<QPointF>{Centre(1, 1), Centre(5, 1), Centre(5, -3), Centre(2, 0)}
            << QStringList{"..#", ".##"} << 3;
        // Coming back over (1, 0) and (0, 0) leaves them as walls, and each cell is recorded only
        // once per stroke.
        QTest::newRow("passing a cell twice changes it once")
            << QStringList{"...", "..."} << QList<QPointF>{Centre(0, 0), Centre(2, 0), Centre(0, 0)}
            << QStringList{"###", "..."} << 3;
        // The press at (4, 0) is outside a 3-wide maze, so Begin fails and the later moves change
        // nothing.
        QTest::newRow("a press outside the maze starts nothing")
            << QStringList{"...", "..."} << QList<QPointF>{Centre(4, 0), Centre(0, 0), Centre(2, 1)}
            << QStringList{"...", "..."} << 0;
    }

    void strokes()
    {
        QFETCH(QStringList, maze);
        QFETCH(QList<QPointF>, positions);
        MazeGrid grid = MazeFromRows(maze);
        const MazeGrid before = grid;
        MazeStroke stroke;
        // Dividing pixel positions by CellSize gives fractional cell coordinates, so the stroke
        // can follow the exact line between positions instead of cell centres.
        const bool started = stroke.Begin(grid, positions.first().x() / CellSize, positions.first().y() / CellSize);
        for (qsizetype i = 1; i < positions.size(); ++i)
            stroke.MoveTo(grid, positions[i].x() / CellSize, positions[i].y() / CellSize);
        const std::vector<CellChange> changes = stroke.End();

        QTEST(RowsOfMaze(grid), "drawn");
        QTEST(int(changes.size()), "changes");
        // In every row here, Begin reports true exactly when the stroke went on to change
        // something.
        QCOMPARE(started, !changes.empty());
        // End must leave the stroke inactive, so the next press starts a new one.
        QVERIFY(!stroke.Active());
        // The changes lead from the maze before to the maze after.
        MazeGrid replayed = before;
        for (const CellChange &change : changes) {
            // Each change must begin from the state the cell is in at that moment, so the list
            // replays in order from the old maze to the new one.
            QCOMPARE(replayed.MazeCells(change.x, change.y), change.before);
            replayed.MazeCells(change.x, change.y) = change.after;
        }
        QCOMPARE(RowsOfMaze(replayed), RowsOfMaze(grid));
    }

    void theKindFollowsTheFirstCell()
    {
        MazeGrid grid = MazeFromRows({".#"});
        MazeStroke stroke;
        // A stroke that starts on a pathway draws walls. After End, a Begin on the wall at (1, 0)
        // clears walls, so the kind is chosen again for each stroke.
        QVERIFY(stroke.Begin(grid, Centre(0, 0).x() / CellSize, Centre(0, 0).y() / CellSize));
        QCOMPARE(stroke.Kind(), EditKind::DrawWalls);
        stroke.End();
        QVERIFY(stroke.Begin(grid, Centre(1, 0).x() / CellSize, Centre(1, 0).y() / CellSize));
        QCOMPARE(stroke.Kind(), EditKind::ClearWalls);
    }
};

QTEST_APPLESS_MAIN(MazeStrokeTest)
#include "MazeStrokeTest.moc"
