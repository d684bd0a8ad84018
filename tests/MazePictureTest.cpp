// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazePicture.h"
#include "RouteSupport.h"
#include "SceneSupport.h"
#include "TestSupport.h"

#include <QPainter>
#include <QTest>

namespace {

// Compares a width x height block of picture, whose top-left corner is at (left, top), pixel by
// pixel with the top-left of tile. Callers keep the block inside both images. The width can be
// lowered for a column that is cut off at the picture edge.
bool SameTile(const QImage &picture, int left, int top, const QImage &tile, int width = CellSize,
              int height = CellSize)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (picture.pixel(left + x, top + y) != tile.pixel(x, y))
                return false;
        }
    }
    return true;
}

// Sets up the background first and then texture choice 0 for both walls and pathways. Choice 0
// falls back to tile 1, which is why the tests compare against WallTile(1) and PathwayTile(1).
MazePicture StartupPicture()
{
    MazePicture picture;
    picture.InitBackground();
    picture.ApplyTextures(0, 0);
    return picture;
}

// Returns the bounding rectangle of strongly red pixels (red above 200, green and blue below 60).
// Paler anti-aliased edge pixels do not count. With no such pixel, the result stays an empty
// QRect.
QRect RedArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

class MazePictureTest : public QObject {
    Q_OBJECT

private slots:
    void startupMazeFillsThePictureWithGrass()
    {
        MazePicture picture = StartupPicture();
        MazeGrid grid;
        grid.NewMaze();
        picture.DrawMaze(grid);
        const QImage grass = PathwayTile(1);
        // The shown picture is 640 x 480. With 30-pixel cells that is 21 whole columns (630
        // pixels) plus 10 more pixels, and exactly 16 rows.
        QCOMPARE(picture.Displayed().size(), QSize(640, 480));
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < 21; ++column)
                QVERIFY(SameTile(picture.Displayed(), column * 30, row * 30, grass));
            // Column 21 shows its left 10 pixels.
            QVERIFY(SameTile(picture.Displayed(), 630, row * 30, grass, 10));
        }
        // With no route or sprite drawn, the displayed image equals the composed MazeBitmap.
        QCOMPARE(picture.Displayed(), picture.MazeBitmap);
    }

    void wallTileAtTheFirstCell()
    {
        MazePicture picture = StartupPicture();
        MazeGrid grid = MazeFromRows({"#.", ".."});
        picture.DrawMaze(grid);
        QVERIFY(SameTile(picture.Displayed(), 0, 0, WallTile(1)));
        QVERIFY(SameTile(picture.Displayed(), 30, 0, PathwayTile(1)));
        // Checks the test itself: if the two tiles were identical, the checks above would prove
        // nothing.
        QVERIFY(WallTile(1) != PathwayTile(1));
    }

    void onlyCodeOneIsDrawnAsWall()
    {
        MazePicture picture = StartupPicture();
        // Codes 2 and 7 both get the pathway tile. Only the wall at x = 2, which starts at pixel
        // 60, gets the wall tile.
        picture.DrawMaze(MazeFromRows({"27#"}));
        QVERIFY(SameTile(picture.Displayed(), 0, 0, PathwayTile(1)));
        QVERIFY(SameTile(picture.Displayed(), 30, 0, PathwayTile(1)));
        QVERIFY(SameTile(picture.Displayed(), 60, 0, WallTile(1)));
    }

    void aSmallMazeLeavesTheRestWhite()
    {
        MazePicture picture = StartupPicture();
        picture.DrawMaze(MazeFromRows({".....", ".....", ".....", ".....", "....."}));
        const QImage &shown = picture.Displayed();
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                // A 5 x 5 maze covers pixels 0 to 149 in each direction, so every pixel right of
                // or below that must stay white.
                if (x > 149 || y > 149)
                    QCOMPARE(shown.pixel(x, y), qRgb(255, 255, 255));
            }
        }
        // Cell (4, 4), the last one, starts at pixel 4 * 30 = 120.
        QVERIFY(SameTile(shown, 120, 120, PathwayTile(1)));
    }

    void texturesOutsideTheChoicesFallBackToTheFirst_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("choice");
        // Indices 1 and 9 keep their own tile, while 0, 10 and -1 all fall back to tile 1.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("9") << 9 << 9;
        QTest::newRow("10") << 10 << 1;
        QTest::newRow("-1") << -1 << 1;
    }

    void texturesOutsideTheChoicesFallBackToTheFirst()
    {
        QFETCH(int, index);
        QFETCH(int, choice);
        MazePicture picture;
        picture.InitBackground();
        picture.ApplyTextures(index, index);
        // The stored textures are in RGB32, so the expected tiles are converted before the exact
        // comparison.
        QCOMPARE(picture.WallTextureBitmap, WallTile(choice).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(picture.PathwayTextureBitmap, PathwayTile(choice).convertToFormat(QImage::Format_RGB32));
    }

    // Drawing only the cells inside the picture must look exactly like drawing them all.
    void aLargeMazeLooksAsIfEveryCellWereDrawn()
    {
        MazeGrid grid;
        // 50 x 40 cells are 1500 x 1200 pixels, far more than the 640 x 480 picture. The cells cut
        // off at the edge test how the clipping works.
        grid.ResizeMaze(50, 40);
        for (int x = 0; x < 50; ++x) {
            for (int y = 0; y < 40; ++y)
                grid.MazeCells(x, y) = (x * 7 + y * 3) % 5 == 0 ? CellWall : CellPathway;
        }
        MazePicture picture = StartupPicture();
        picture.DrawMaze(grid);

        // The reference paints every cell onto a copy of the background and lets the painter clip
        // at the image edge.
        QImage everyCell = picture.Background().copy();
        QPainter painter(&everyCell);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 50; ++x) {
                painter.drawImage(x * 30, y * 30,
                                  grid.MazeCells(x, y) == CellWall ? picture.WallTextureBitmap
                                                                   : picture.PathwayTextureBitmap);
            }
        }
        // The painter must finish before everyCell is read, or the comparison could see an image
        // that is only partly painted.
        painter.end();
        QCOMPARE(picture.Displayed(), everyCell);
    }

    void aRouteOfLengthZeroIsTheStartDotAlone()
    {
        MazePicture picture = StartupPicture();
        MazeGrid grid;
        grid.NewMaze();
        picture.DrawMaze(grid);
        PathBuffer path;
        SetRoute(path, "(2,3)");
        path.PathX[1] = 3; // left over from an earlier search
        // Empties the changed region, so the region taken after the show holds only what the route
        // added.
        picture.TakeChangedRegion();
        const QImage before = picture.Displayed().copy();
        picture.DrawPath(path);
        QVERIFY(picture.PathDrawn);
        // The dot: radius 7 around (75, 105), its outline 2 pixels beyond.
        const QRect red = RedArea(picture.MazeBitmap);
        // Cell (2, 3) has its centre at (2 * 30 + 15, 3 * 30 + 15) = (75, 105). The solid core
        // must cover pixels 70 to 80, and no red may fall outside 66 to 84.
        QVERIFY(red.contains(QRect(70, 100, 11, 11)));
        QVERIFY(QRect(66, 96, 19, 19).contains(red));
        // With no line drawn, nothing is shown until the next show, which brings the dot.
        QCOMPARE(picture.Displayed(), before);
        picture.ShowMazeBitmap();
        QCOMPARE(picture.Displayed(), picture.MazeBitmap);
        // The show reports the dot's area as changed, so the screen repaints it.
        QVERIFY(picture.TakeChangedRegion().contains(red));
    }

    void theRouteRunsThroughTheCellCentres()
    {
        MazePicture picture = StartupPicture();
        MazeGrid grid;
        grid.NewMaze();
        picture.DrawMaze(grid);
        PathBuffer path;
        SetRoute(path, "(0,0) (1,0) (1,1) (1,2)");
        picture.DrawPath(path);
        const QRgb red = qRgb(255, 0, 0);
        // The points lie on the segments from (15, 15) to (45, 15) and on down to (45, 75), and
        // must be pure red. (15, 45) and (15, 75) are in cells the route never enters.
        for (const QPoint p : {QPoint(15, 15), QPoint(30, 15), QPoint(45, 15), QPoint(45, 50), QPoint(45, 75)})
            QCOMPARE(picture.MazeBitmap.pixel(p), red);
        QVERIFY(picture.MazeBitmap.pixel(15, 45) != red);
        QVERIFY(picture.MazeBitmap.pixel(15, 75) != red);
    }

    void spritesShowOnTheDisplayedPictureOnly()
    {
        MazePicture picture = StartupPicture();
        MazeGrid grid;
        grid.NewMaze();
        picture.DrawMaze(grid);
        picture.TakeChangedRegion();
        const QImage composed = picture.MazeBitmap.copy();
        const SpriteStrips strips = SolidStrips();

        // The sprite is 30 x 36 and drawn at (90, 54), which is not a cell corner. It goes only
        // onto the displayed image, so MazeBitmap stays as it was composed.
        picture.DrawSprite(strips.RunnerStrip, 90, 54, 2);
        QCOMPARE(FindSprite(picture.Displayed(), 1).rect, QRect(90, 54, 30, 36));
        QCOMPARE(FindSprite(picture.Displayed(), 1).frame, 2);
        QCOMPARE(picture.MazeBitmap, composed);
        // Only the sprite's own rectangle counts as changed, not the whole picture.
        QCOMPARE(picture.TakeChangedRegion(), QRegion(90, 54, 30, 36));

        // Showing MazeBitmap again wipes the sprite, and the same rectangle is reported so that
        // the screen erases it.
        picture.ShowMazeBitmap();
        QCOMPARE(picture.Displayed(), composed);
        QCOMPARE(picture.TakeChangedRegion(), QRegion(90, 54, 30, 36));
    }
};

// QTEST_MAIN creates an application object before the painting tests run, unlike the app-less
// mains of the other suites.
QTEST_MAIN(MazePictureTest)
#include "MazePictureTest.moc"
