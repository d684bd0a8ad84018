// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageCatalogue.h"

#include <QDir>

#include <array>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the percentage of pixels with alpha 255, rounded down by integer division: 899 opaque
// pixels of 900 give 99, so a check for 100 demands every pixel.
int OpaqueShare(const QImage &image)
{
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    }
    return opaque * 100 / (image.width() * image.height());
}

} // namespace

class ImageCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // The table names exactly the images the program carries: none missing, none left over.
    void theTableAndTheCarriedImagesAgree()
    {
        // Both lists are sorted before they are compared, so the table's order and the resource
        // folder's order do not matter.
        QStringList listed = AllImageNames();
        QStringList carried = QDir(":/images").entryList(QDir::Files);
        listed.sort();
        carried.sort();
        QCOMPARE(carried, listed);
        // removeDuplicates returns how many entries it dropped, so 0 means the table names no
        // image twice.
        QCOMPARE(listed.removeDuplicates(), 0);
    }

    void tilesAreOpaqueCells()
    {
        // Each wall and pathway tile must load, fill one 30 × 30 cell and be opaque in every
        // pixel.
        for (const QString &name : WallTileNames() + PathwayTileNames()) {
            const QImage tile = LoadImageResource(name);
            QVERIFY2(!tile.isNull(), qPrintable(name));
            QCOMPARE(tile.size(), QSize(30, 30));
            QVERIFY2(OpaqueShare(tile) == 100, qPrintable(name));
        }
        // An unknown name gives a null image, and no substitute.
        QVERIFY(LoadImageResource("NO_SUCH_TILE").isNull());
    }

    void stripsHaveTheirSizesAndFrames_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        // which indexes both AllStripImages and the loaded strips, in the same order: runner,
        // spinning runner, marker, About runner.
        QTest::newRow("runner") << 0 << QSize(30, 36) << 4;
        QTest::newRow("spinning runner") << 1 << QSize(30, 42) << 9;
        QTest::newRow("marker") << 2 << QSize(30, 43) << 7;
        QTest::newRow("About runner") << 3 << QSize(80, 96) << 4;
    }

    void stripsHaveTheirSizesAndFrames()
    {
        QFETCH(int, which);
        QFETCH(QSize, size);
        QFETCH(int, frames);
        // The data rows use indexes 0 to 3, so the table must hold exactly four entries for the
        // indexing below to stay in range.
        static_assert(AllStripImages.size() == 4);
        const StripImages &images = AllStripImages[static_cast<std::size_t>(which)];
        QCOMPARE(QSize(images.width, images.height), size);
        QCOMPARE(images.frames, frames);
        const SpriteStrips strips = LoadSpriteStrips();
        const SpriteStrip &strip =
            *std::array{&strips.RunnerStrip, &strips.RunnerSpinStrip, &strips.GoalStrip, &strips.AboutRunnerStrip}[which];
        QCOMPARE(QSize(strip.Width, strip.Height), size);
        QCOMPARE(strip.Frames.size(), frames);
        for (const QImage &frame : strip.Frames) {
            QCOMPARE(frame.size(), size);
            // All four corners of every frame must be fully transparent, so that a sprite's box
            // never hides the tile beneath it.
            for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                        QPoint(size.width() - 1, size.height() - 1)})
                QCOMPARE(qAlpha(frame.pixel(corner)), 0);
            // At least 15 percent of each frame must be opaque, so a frame is never left almost
            // empty.
            QVERIFY(OpaqueShare(frame) >= 15);
            // The figure stands on the bottom row of its frame.
            bool standsOnBottom = false;
            for (int x = 0; x < size.width(); ++x)
                standsOnBottom |= qAlpha(frame.pixel(x, size.height() - 1)) > 0;
            QVERIFY(standsOnBottom);
        }
    }

    // Every size is its own square, and the route in the program's red crosses it from the
    // left edge to the right one (the drawn sizes' last column may be their drop shadow).
    void iconsAreSquaresCrossedByTheRoute()
    {
        // Pure red, compared for exact equality with the icon's pixels.
        const QRgb route = qRgb(255, 0, 0);
        for (int size : IconSizes) {
            const QImage icon(QString("%1/icon/wendmark-%2.png").arg(WENDMARK_ASSETS).arg(size));
            QCOMPARE(icon.size(), QSize(size, size));
            bool enters = false, leaves = false;
            for (int y = 0; y < size; ++y) {
                enters |= icon.pixel(0, y) == route;
                // The last two columns are searched, because a drop shadow may take the last one.
                leaves |= icon.pixel(size - 1, y) == route || icon.pixel(size - 2, y) == route;
            }
            QVERIFY2(enters && leaves, qPrintable(QString::number(size)));
        }
    }

    void imagesHavePlainNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plain");
        // The names are lowered, and an underscore becomes a space.
        QTest::newRow("one word") << "WATER" << "water";
        QTest::newRow("numbered") << "GRASSLAND_2" << "grassland 2";
    }

    void imagesHavePlainNames()
    {
        QFETCH(QString, name);
        QTEST(PlainImageName(name), "plain");
    }

    void drawFrameBlendsByAlpha()
    {
        QImage half(2, 1, QImage::Format_ARGB32);
        half.setPixel(0, 0, qRgba(255, 0, 0, 128));
        half.setPixel(1, 0, qRgba(0, 0, 0, 0));
        // One 2 × 1 frame: a half-transparent red pixel beside a fully transparent one, converted
        // to premultiplied form as DrawFrame is given it.
        const SpriteStrip strip{2, 1, {half.convertToFormat(QImage::Format_ARGB32_Premultiplied)}};
        QImage canvas(4, 4, QImage::Format_RGB32);
        canvas.fill(qRgb(0, 0, 255));

        // DrawFrame returns the canvas rectangle it covered; here the frame is placed at (1,1), so
        // that is (1,1) with size 2 × 1.
        QCOMPARE(DrawFrame(strip, canvas, 1, 1, 0), QRect(1, 1, 2, 1));
        const QRgb mixed = canvas.pixel(1, 1);
        // Alpha 128 over blue gives red ≈ 255·128/255 = 128 and blue ≈ 255·(1 − 128/255) = 127,
        // each within 2 for rounding.
        QVERIFY(qAbs(qRed(mixed) - 128) <= 2);
        QVERIFY(qAbs(qBlue(mixed) - 127) <= 2);
        // The transparent pixel leaves the canvas as it was.
        QCOMPARE(canvas.pixel(2, 1), qRgb(0, 0, 255));
        // Frame 1 does not exist in a one-frame strip, so nothing is drawn and the rectangle is
        // empty.
        QCOMPARE(DrawFrame(strip, canvas, 0, 0, 1), QRect());
    }

    void drawFrameClipsAtEveryEdge_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("covered");
        // A 4 × 4 frame at x = −3 keeps only its last column, x = 0, over rows 2 to 5.
        QTest::newRow("left") << QPoint(-3, 2) << QRect(0, 2, 1, 4);
        QTest::newRow("top") << QPoint(2, -3) << QRect(2, 0, 4, 1);
        QTest::newRow("right") << QPoint(6, 2) << QRect(6, 2, 2, 4);
        // At y = 5 on an 8-row canvas, only rows 5 to 7 of the frame remain.
        QTest::newRow("bottom") << QPoint(2, 5) << QRect(2, 5, 4, 3);
        QTest::newRow("all corners over") << QPoint(-1, -1) << QRect(0, 0, 3, 3);
        QTest::newRow("wholly outside") << QPoint(20, 20) << QRect();
    }

    void drawFrameClipsAtEveryEdge()
    {
        QFETCH(QPoint, at);
        QFETCH(QRect, covered);
        QImage solid(4, 4, QImage::Format_ARGB32_Premultiplied);
        solid.fill(Qt::red);
        const SpriteStrip strip{4, 4, {solid}};
        QImage canvas(8, 8, QImage::Format_RGB32);
        canvas.fill(Qt::white);

        QCOMPARE(DrawFrame(strip, canvas, at.x(), at.y(), 0), covered);
        // Every canvas pixel is checked: red inside the returned rectangle and white outside it,
        // so the rectangle matches what was actually drawn.
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                QCOMPARE(canvas.pixel(x, y), covered.contains(x, y) ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
        }
    }

    // The committed pictures are exactly what the generator draws.
    void theGeneratorReproducesTheCommittedImages()
    {
        QTemporaryDir out;
        // Runs the generator with a temporary folder as its output; it must exit with code 0.
        QCOMPARE(QProcess::execute(WENDMARK_ARTGEN, {out.path()}), 0);
        QStringList files = AllImageNames();
        for (QString &name : files)
            name += ".png";
        for (int size : IconSizes)
            files << QString("icon/wendmark-%1.png").arg(size);
        for (const QString &file : files) {
            QFile drawn(out.filePath(file));
            QFile committed(QString(WENDMARK_ASSETS) + "/" + file);
            QVERIFY2(drawn.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly), qPrintable(file));
            // Each file is compared byte for byte, tiles, strips and every icon size alike.
            QVERIFY2(drawn.readAll() == committed.readAll(), qPrintable(file));
        }
    }
};

QTEST_MAIN(ImageCatalogueTest)
#include "ImageCatalogueTest.moc"
