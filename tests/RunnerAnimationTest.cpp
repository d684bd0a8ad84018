// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RouteSupport.h"
#include "RunnerAnimation.h"
#include "SceneSupport.h"
#include "TestSupport.h"

#include <QTest>

namespace {

// One runner walking a given route over a blank maze; each Tick reports what the picture shows
// after that tick.
struct Walk {
    MazeGrid grid;
    MazePicture picture;
    PathBuffer path;
    RunnerState runner;
    // Solid frames let FindSprite read the strip and frame back from pixel colours alone.
    SpriteStrips strips = SolidStrips();

    // The goal pixel is the last route cell times CellSize and is set before StartRunner. The
    // expectations in this file take cells as 30 pixels, so (2,0) becomes (60,0).
    Walk(const QString &route, int speed)
    {
        grid.NewMaze();
        picture.InitBackground();
        picture.ApplyTextures(1, 1);
        picture.DrawMaze(grid);
        SetRoute(path, route);
        runner.MovementSpeed = speed;
        runner.GoalPixelX = path.PathX[path.PathLength] * CellSize;
        runner.GoalPixelY = path.PathY[path.PathLength] * CellSize;
        StartRunner(runner, path);
    }

    // What one tick shows: "x,y/frame" for the walking runner at its cell corner, "spin ..."
    // once it has arrived, "arrive" for the tick that draws the route over everything.
    QString Tick()
    {
        // The tick draws into the picture; what it shows is read from the displayed image, not
        // from the runner's fields.
        AnimationTick(runner, path, picture, strips);
        const SpriteSeen walking = FindSprite(picture.Displayed(), 1);
        const SpriteSeen spinning = FindSprite(picture.Displayed(), 2);
        // Positions are measured from the right and bottom edges of the bounding box, which stay
        // in the picture when a sprite reaching above or left of it is clipped. Subtracting 29 (28
        // for the spinning strip) turns those edges back into the cell-corner coordinates the rows
        // expect.
        if (walking.strip)
            return QString("%1,%2/%3").arg(walking.rect.right() - 29).arg(walking.rect.bottom() - 29).arg(walking.frame);
        if (spinning.strip)
            return QString("spin %1,%2/%3")
                .arg(spinning.rect.right() - 29)
                .arg(spinning.rect.bottom() - 28)
                .arg(spinning.frame);
        // Neither runner strip is visible: the arrival tick shows the route drawn over everything.
        return "arrive";
    }

    QStringList Ticks(int count)
    {
        QStringList shown;
        for (int i = 0; i < count; ++i)
            shown << Tick();
        return shown;
    }
};

// Walking frames cycle 0 to 3 from the given tick count on.
QStringList Walking(QList<QPoint> corners, int firstFrame = 0)
{
    // The frame is (firstFrame + index) % 4, so the eleven corners of a 60-pixel walk at speed 5
    // show frames 0 1 2 3 0 1 2 3 0 1 2.
    QStringList shown;
    for (const QPoint &p : corners)
        shown << QString("%1,%2/%3").arg(p.x()).arg(p.y()).arg((firstFrame + shown.size()) % 4);
    return shown;
}

// Gives count points from `from`, each `step` further on; for example ({0,0},{5,0},3) gives (0,0)
// (5,0) (10,0).
QList<QPoint> Line(QPoint from, QPoint step, int count)
{
    QList<QPoint> points;
    for (int i = 0; i < count; ++i)
        points << from + step * i;
    return points;
}

} // namespace

class RunnerAnimationTest : public QObject {
    Q_OBJECT

private slots:
    void walks_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QStringList>("shown");

        // Sixty pixels at 5 a tick: eleven walking ticks at x 0 to 50, then the tick that reaches
        // 60 arrives. The walking frames ended at 2, the arrival tick takes 3, and the spin goes
        // on with 4 and 5.
        QTest::newRow("speed 5, straight") << "(0,0) (1,0) (2,0)" << 5
                                           << Walking(Line({0, 0}, {5, 0}, 11))
                                                  + QStringList{"arrive", "spin 60,0/4", "spin 60,0/5"};
        // Seven ticks along the top row reach x 30, then four more go down to y 20. The next tick
        // reaches (30,30) and arrives.
        QTest::newRow("speed 5, round a corner")
            << "(0,0) (1,0) (1,1)" << 5
            << Walking(Line({0, 0}, {5, 0}, 7) + Line({30, 5}, {0, 5}, 4)) + QStringList{"arrive", "spin 30,30/4"};
        // 30 is no multiple of 4: the runner passes two corners by 2 pixels and lands on one.
        QTest::newRow("speed 4, overshooting")
            << "(0,0) (1,0) (2,0) (3,0)" << 4
            << Walking(Line({0, 0}, {4, 0}, 22)) + QStringList{"arrive", "spin 92,0/3"};
        // Leftwards the x falls by 10 a tick from 90. Five walking ticks pass 60 and end at 50,
        // and the sixth reaches 30 and arrives.
        QTest::newRow("speed 10, leftwards") << "(3,2) (2,2) (1,2)" << 10
                                             << Walking(Line({90, 60}, {-10, 0}, 5))
                                                    + QStringList{"arrive", "spin 30,60/2"};
        // At 7 a tick the runner passes the corner at y 60 by 2 (62 to 55) and goes on into the
        // next segment from there.
        QTest::newRow("speed 7, upwards") << "(1,3) (1,2) (1,1)" << 7
                                          << Walking(Line({30, 90}, {0, -7}, 5) + Line({30, 55}, {0, -7}, 3))
                                                 + QStringList{"arrive", "spin 30,27/1"};
    }

    void walks()
    {
        QFETCH(QString, route);
        QFETCH(int, speed);
        QFETCH(QStringList, shown);
        Walk walk(route, speed);
        // As many ticks are run as the row expects, so an extra or missing tick changes some
        // entry.
        QCOMPARE(walk.Ticks(static_cast<int>(shown.size())), shown);
    }

    // At speed 5, eleven ticks leave the runner at 55; the twelfth reaches 60. That tick is the
    // one that sets Arrived and PathDrawn, and it shows only the maze bitmap with the route.
    void theArrivalTickIsTheOneThatReachesTheLastCell()
    {
        Walk walk("(0,0) (1,0) (2,0)", 5);
        walk.Ticks(11);
        QCOMPARE(walk.runner.RunnerX, 55);
        QCOMPARE(walk.runner.Arrived, 0);
        QVERIFY(!walk.picture.PathDrawn);
        walk.Tick();
        QCOMPARE(walk.runner.RunnerX, 60);
        QCOMPARE(walk.runner.Arrived, 1);
        QVERIFY(walk.picture.PathDrawn);
        QCOMPARE(walk.picture.Displayed(), walk.picture.MazeBitmap);
    }

    // At speed 10 the two 30-pixel segments take six ticks, and the sixth arrives. After that the
    // bitmap's cache key must not change over 20 more ticks, so the route is not redrawn, and the
    // runner stays on (30,30).
    void theRouteIsDrawnExactlyOnce()
    {
        Walk walk("(0,0) (1,0) (1,1)", 10);
        const qint64 beforeArrival = walk.picture.MazeBitmap.cacheKey();
        walk.Ticks(6);
        QVERIFY(walk.picture.MazeBitmap.cacheKey() != beforeArrival);
        const QImage withRoute = walk.picture.MazeBitmap;
        const qint64 afterArrival = withRoute.cacheKey();
        walk.Ticks(20);
        QCOMPARE(walk.picture.MazeBitmap.cacheKey(), afterArrival);
        QCOMPARE(walk.runner.RunnerX, 30);
        QCOMPARE(walk.runner.RunnerY, 30);
    }

    // With PathDrawn already set, the arrival must leave the composed bitmap untouched.
    void aRouteAlreadyDrawnIsNotDrawnAgain()
    {
        Walk walk("(0,0) (1,0)", 10);
        walk.picture.PathDrawn = true;
        const qint64 composed = walk.picture.MazeBitmap.cacheKey();
        walk.Ticks(6);
        QCOMPARE(walk.runner.Arrived, 1);
        QCOMPARE(walk.picture.MazeBitmap.cacheKey(), composed);
    }

    // The marker, strip 3, has seven frames and advances every tick, even on the arrival tick:
    // that tick shows no marker (-1), yet the next tick shows frame 6.
    void theMarkerCyclesItsSevenFrames()
    {
        Walk walk("(0,1) (1,1) (2,1)", 10);
        QList<int> frames;
        for (int i = 0; i < 16; ++i) {
            walk.Tick();
            frames << FindSprite(walk.picture.Displayed(), 3).frame;
        }
        // Tick 6 arrives and shows the route alone.
        QCOMPARE(frames, (QList<int>{0, 1, 2, 3, 4, -1, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1}));
        // The spinning runner stands in front of the marker's lower part.
        QCOMPARE(FindSprite(walk.picture.Displayed(), 3).rect.topLeft(), QPoint(60, 15));
    }

    // Starting the frame count at 3: walking shows 3 then 0, the arrival tick uses 1, and the spin
    // carries on with 2 and 3.
    void theSpinContinuesTheWalkingFrameCount()
    {
        Walk walk("(0,0) (1,0)", 10);
        walk.runner.RunnerFrame = 3;
        QCOMPARE(walk.Ticks(5), (QStringList{"0,0/3", "10,0/0", "arrive", "spin 30,0/2", "spin 30,0/3"}));
    }

    // With PathLength 0 the route is the start cell alone, and the 9s past it must not be read as
    // a second cell.
    void aSingleCellRouteArrivesAtOnce()
    {
        Walk walk("(4,2)", 5);
        walk.path.PathX[1] = 9; // left over from an earlier search
        walk.path.PathY[1] = 9;
        // The arrival tick draws no line, so its sprites stay on show.
        QCOMPARE(walk.Ticks(3), (QStringList{"120,60/0", "spin 120,60/1", "spin 120,60/2"}));
        QCOMPARE(walk.runner.Arrived, 1);
        QCOMPARE(walk.runner.RunnerX, 120);
        QCOMPARE(walk.runner.RunnerY, 60);
        QVERIFY(walk.picture.PathDrawn);
        // Cell (4,2) spans pixels 120 to 149 by 60 to 89; its centre, (135,75), must be red from
        // the route drawn on arrival.
        QCOMPARE(walk.picture.MazeBitmap.pixel(135, 75), qRgb(255, 0, 0));
    }

    // After two ticks at 5 the speed becomes 10, but the runner keeps moving by 5 until it reaches
    // the corner at 30, and only then moves by 10.
    void aSpeedChangeWaitsForTheNextSegment()
    {
        Walk walk("(0,0) (1,0) (2,0)", 5);
        walk.Ticks(2);
        walk.runner.MovementSpeed = 10;
        QCOMPARE(walk.Ticks(6), (QStringList{"10,0/2", "15,0/3", "20,0/0", "25,0/1", "30,0/2", "40,0/3"}));
    }

    // Restoring only what the sprites covered must show exactly what full copies show, and the
    // reported region must hold every pixel that changed.
    void cheapTicksShowTheSamePixels_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("speed");
        // Eight moves with turns in all four directions, so the region restored around the sprites
        // is checked through every kind of turn.
        const QString winding = "(0,0) (0,1) (1,1) (2,1) (2,0) (3,0) (3,1) (3,2) (2,2)";
        QTest::newRow("speed 4") << winding << 4;
        QTest::newRow("speed 7") << winding << 7;
        QTest::newRow("speed 10") << winding << 10;
        // A single cell arrives on the first tick, so only arrival and spinning are checked.
        QTest::newRow("a single cell") << "(5,3)" << 4;
    }

    void cheapTicksShowTheSamePixels()
    {
        QFETCH(QString, route);
        QFETCH(int, speed);
        Walk cheap(route, speed);
        Walk full(route, speed);
        // The loaded strips take the place of the solid ones in both walks, so the comparison
        // covers the real sprites.
        cheap.strips = full.strips = LoadSpriteStrips();
        full.picture.RestoreOnlySprites = false;
        // `seen` starts as the current picture, and the region is taken once so that only changes
        // made by the ticks are reported.
        QImage seen = cheap.picture.Displayed().copy();
        cheap.picture.TakeChangedRegion();
        // 120 ticks go well past arrival for every row (the winding route at speed 4 takes 60
        // ticks), so spinning frames are compared too.
        for (int tick = 0; tick < 120; ++tick) {
            cheap.Tick();
            full.Tick();
            QCOMPARE(cheap.picture.Displayed(), full.picture.Displayed());
            // Only the reported rectangles are copied into `seen`; any changed pixel outside them
            // leaves `seen` different from the displayed picture.
            for (const QRect &rect : cheap.picture.TakeChangedRegion()) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    for (int x = rect.left(); x <= rect.right(); ++x)
                        seen.setPixel(x, y, cheap.picture.Displayed().pixel(x, y));
                }
            }
            QCOMPARE(seen, cheap.picture.Displayed());
        }
        // The walk must really have arrived within the 120 ticks, or the spinning part would not
        // have been tested.
        QCOMPARE(cheap.runner.Arrived, 1);
    }
};

QTEST_MAIN(RunnerAnimationTest)
#include "RunnerAnimationTest.moc"
