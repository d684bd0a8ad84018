// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazePicture.h"
#include "MazeViewComposer.h"
#include "RouteSupport.h"
#include "SceneSupport.h"
#include "TestSupport.h"

#include <QTest>

namespace {

// Walls where a pattern puts them, and one cell of an unknown code, which shows as pathway.
MazeGrid PatternedMaze(std::int32_t columns, std::int32_t rows)
{
    MazeGrid grid;
    grid.ResizeMaze(columns, rows);
    for (std::int32_t y = 0; y < rows; ++y) {
        for (std::int32_t x = 0; x < columns; ++x)
            grid.MazeCells(x, y) = (x * 7 + y * 3) % 5 == 0 ? CellWall : CellPathway;
    }
    if (grid.Contains(4, 4))
        grid.MazeCells(4, 4) = 7;
    return grid;
}

// The picture with everything a view shows: tiles, marks of a replay, a route with a shortest
// route over it, and sprites.
struct Scene {
    MazeGrid grid;
    MazePicture picture;
    SpriteStrips strips = SolidStrips();

    Scene(std::int32_t columns, std::int32_t rows) : grid(PatternedMaze(columns, rows))
    {
        picture.InitBackground();
        picture.ApplyTextures(2, 3);
        picture.DrawMaze(grid);
    }

    void MarkAndRoute(const QString &route, std::vector<CellXY> shortest)
    {
        // The search marks pathway cells only.
        for (const CellXY cell : {CellXY{1, 1}, CellXY{2, 1}, CellXY{3, 1}, CellXY{20, 15}})
            grid.MazeCells(cell.x, cell.y) = CellPathway;
        picture.DrawMaze(grid);
        ReplayTints tints;
        tints.tints[1][1] = CellTint::Route;
        tints.tints[2][1] = CellTint::DeadEnd;
        tints.tints[3][1] = CellTint::Cut;
        tints.tints[20][15] = CellTint::Route;
        tints.outlined = CellXY{2, 1};
        picture.ShowTints(tints);
        if (!route.isEmpty()) {
            picture.ShortestRoute = std::move(shortest);
            PathBuffer path;
            SetRoute(path, route);
            picture.DrawPath(path);
        }
        picture.DrawSprite(strips.RunnerStrip, 60, 24, 1);
        picture.DrawSprite(strips.GoalStrip, 600, 445, 3);
    }

    QImage Composed(double scale, const QRect &area, bool smooth = false)
    {
        MazeViewComposer composer;
        composer.SetScale(scale, smooth);
        QImage view(area.size(), QImage::Format_RGB32);
        view.fill(Qt::black);
        composer.Compose(grid, picture, area, view, QPoint(0, 0));
        return view;
    }
};

QRgb Mean(const QImage &tile)
{
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            red += qRed(tile.pixel(x, y));
            green += qGreen(tile.pixel(x, y));
            blue += qBlue(tile.pixel(x, y));
        }
    }
    const double count = tile.width() * tile.height();
    return qRgb(qRound(red / count), qRound(green / count), qRound(blue / count));
}

// Where two pictures of one size first differ, "" where nowhere.
QString FirstDifference(const QImage &seen, const QImage &expected)
{
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != expected.pixel(x, y))
                return QString("(%1,%2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(seen.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
        }
    }
    return {};
}

} // namespace

class MazeViewComposerTest : public QObject {
    Q_OBJECT

private slots:
    // Where the view and the 640 x 480 picture show the same cells at 100 %, they show the
    // same pixels, whatever part of it is composed.
    void atActualSizeItIsThePicture_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("the whole picture") << QRect(0, 0, 640, 480);
        QTest::newRow("a part scrolled into sight") << QRect(95, 47, 300, 200);
        QTest::newRow("across cell edges") << QRect(29, 29, 62, 62);
        QTest::newRow("the last pixels") << QRect(600, 440, 40, 40);
    }

    void atActualSizeItIsThePicture()
    {
        QFETCH(QRect, area);
        Scene scene(30, 20);
        scene.MarkAndRoute("(1,1) (2,1) (3,1) (3,2) (3,3) (4,3) (5,3)", {{1, 1}, {1, 2}, {1, 3}, {2, 3}});
        QCOMPARE(FirstDifference(scene.Composed(1, area), scene.picture.Displayed().copy(area)), QString());
    }

    // At whole-number zooms every picture pixel of tiles, marks and sprites is a square of
    // device pixels: crisp. (Routes are drawn anew at each zoom, finer than that.)
    void wholeNumberZoomsRepeatThePixels_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("200 %") << 2;
        QTest::newRow("300 %") << 3;
        QTest::newRow("800 %") << 8;
    }

    void wholeNumberZoomsRepeatThePixels()
    {
        QFETCH(int, scale);
        Scene scene(30, 20);
        scene.MarkAndRoute({}, {});
        const QRect area(scale * 50 + 3, scale * 20 + 1, 200, 150);
        const QImage view = scene.Composed(scale, area);
        const QImage &picture = scene.picture.Displayed();
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                const QPoint shown((area.left() + x) / scale, (area.top() + y) / scale);
                if (view.pixel(x, y) != picture.pixel(shown))
                    QFAIL(qPrintable(QString("device pixel (%1,%2) should show picture pixel (%3,%4)")
                                         .arg(area.left() + x).arg(area.top() + y).arg(shown.x()).arg(shown.y())));
            }
        }
    }

    // Beyond the picture the whole maze shows too: tiles, marks of the route and sprites.
    void theWholeMazeShowsBeyondThePicture()
    {
        Scene scene(60, 40);
        scene.grid.MazeCells(50, 35) = CellWall;
        scene.grid.MazeCells(49, 35) = CellPathway;
        scene.picture.DrawMaze(scene.grid);
        PathBuffer path;
        SetRoute(path, "(40,30) (41,30) (42,30)");
        scene.picture.DrawPath(path);
        scene.picture.DrawSprite(scene.strips.GoalStrip, 1500, 1000, 2);

        const QImage view = scene.Composed(1, QRect(1440, 990, 150, 90));
        QCOMPARE(view.copy(60, 60, 30, 30), scene.picture.WallTextureBitmap);
        QCOMPARE(view.copy(30, 60, 30, 30), scene.picture.PathwayTextureBitmap);
        QCOMPARE(FindSprite(view, 3).rect, QRect(60, 10, 30, 43));
        QCOMPARE(FindSprite(view, 3).frame, 2);
        const QImage route = scene.Composed(1, QRect(1200, 900, 90, 30));
        for (const int x : {15, 45, 75})
            QCOMPARE(route.pixel(x, 15), qRgb(255, 0, 0));
    }

    // A queue search's taken cells carry their distance from the start, in the picture and
    // in the view alike, beyond the picture too; a view with no room for them shows the marks
    // alone, as a picture without distances does.
    void distancesShowWhereThereIsRoom()
    {
        Scene numbered(30, 20);
        Scene plain(30, 20);
        for (Scene *scene : {&numbered, &plain}) {
            for (const CellXY cell : {CellXY{1, 1}, CellXY{2, 1}, CellXY{3, 1}, CellXY{25, 18}})
                scene->grid.MazeCells(cell.x, cell.y) = CellPathway;
            scene->picture.DrawMaze(scene->grid);
            ReplayTints tints(WholeMazeArea(scene->grid), scene == &numbered);
            tints.tints(1, 1) = CellTint::Waiting;
            tints.tints(2, 1) = CellTint::Taken;
            tints.tints(3, 1) = CellTint::Route;
            tints.tints(25, 18) = CellTint::Taken;
            if (scene == &numbered) {
                tints.distances(2, 1) = 7;
                tints.distances(3, 1) = 12;
                tints.distances(25, 18) = 40;
            }
            scene->picture.ShowTints(tints);
        }
        const QImage withNumbers = numbered.picture.Displayed().copy();
        const QRect picture(0, 0, MapWidthPx, MapHeightPx);
        const QRect beyond(25 * CellSize, 18 * CellSize, CellSize, CellSize);
        QVERIFY(withNumbers.copy(60, 30, 60, 30) != plain.picture.Displayed().copy(60, 30, 60, 30));
        QCOMPARE(withNumbers.copy(30, 30, 30, 30), plain.picture.Displayed().copy(30, 30, 30, 30));
        QCOMPARE(FirstDifference(numbered.Composed(1, picture), withNumbers), QString());
        QVERIFY(numbered.Composed(1, beyond) != plain.Composed(1, beyond));

        numbered.picture.ShowDistances(false);
        QCOMPARE(FirstDifference(numbered.picture.Displayed(), plain.picture.Displayed()), QString());
        const QRect whole(0, 0, 675, 450);
        QCOMPARE(FirstDifference(numbered.Composed(0.75, whole), plain.Composed(0.75, whole)), QString());
        numbered.picture.ShowDistances(true);
        QCOMPARE(FirstDifference(numbered.picture.Displayed(), withNumbers), QString());
    }

    // Far out a cell is one colour, its tile's mean; a pixel over several cells is theirs.
    void farOutCellsAreTheirTilesMean()
    {
        Scene scene(60, 40);
        const double scale = 0.1; // three pixels a cell
        const QImage view = scene.Composed(scale, QRect(0, 0, 180, 120));
        const QRgb wall = Mean(scene.picture.WallTextureBitmap);
        const QRgb pathway = Mean(scene.picture.PathwayTextureBitmap);
        for (const CellXY cell : {CellXY{0, 0}, CellXY{1, 0}, CellXY{5, 5}, CellXY{17, 8}}) {
            const QRgb expected = scene.grid.MazeCells(cell.x, cell.y) == CellWall ? wall : pathway;
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 3; ++x)
                    QCOMPARE(view.pixel(cell.x * 3 + x, cell.y * 3 + y), expected);
            }
        }

        Scene halves(4, 4);
        for (const std::int32_t y : {0, 1}) {
            halves.grid.MazeCells(0, y) = CellWall;
            halves.grid.MazeCells(1, y) = CellPathway;
        }
        const QRgb mixed = halves.Composed(1.0 / 60, QRect(0, 0, 1, 1)).pixel(0, 0);
        QCOMPARE(qRed(mixed), (qRed(wall) + qRed(pathway)) / 2);
        QCOMPARE(qGreen(mixed), (qGreen(wall) + qGreen(pathway)) / 2);
    }
};

QTEST_MAIN(MazeViewComposerTest)
#include "MazeViewComposerTest.moc"
