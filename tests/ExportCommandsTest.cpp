// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComparisonWindow.h"
#include "CsvSupport.h"
#include "AnimationSupport.h"
#include "ExportCommands.h"
#include "MazeViewComposer.h"
#include "ReplayController.h"
#include "PdfSupport.h"
#include "SettingsComparison.h"
#include "WindowSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(AnimationFormat)

namespace {

// A pocket on the left for dead ends, and a detour that loop elimination cuts.
const QStringList Pocket = {
    "......",
    ".##.#.",
    "...#..",
    ".#....",
};

// The mean difference of two pictures' channels: 0 for the same pixels; a GIF's palette of
// 256 colours for the tiles' many comes within a few steps.
double MeanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                   + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// The searched area of what the window shows.
QImage ShownArea(const TWendmarkMainForm &w)
{
    return w.Picture.Displayed().copy(0, 0, (MaxSearchX + 1) * CellSize, (MaxSearchY + 1) * CellSize);
}

QStringList ActionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QString("--") : action->text());
    return texts;
}

} // namespace

class ExportCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(HavePdfTools(), "pdftotext and pdfinfo (poppler-utils) are needed"); }

    // After Save, and like Search again only while the last search fits the maze.
    void menuItems()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        const auto *file = w.menuBar()->findChild<QMenu *>("MenuFile");
        QCOMPARE(ActionTexts(file),
                 QStringList({"&New", "&Open", "Open &Example", "&Save", "&Export", "&Print Worksheet\u2026", "--",
                              "E&xit"}));
        QCOMPARE(ActionTexts(w.MenuExport),
                 QStringList({"&Picture\u2026", "&Replay as animation\u2026", "&Figures\u2026"}));
        QVERIFY(w.MenuExportPicture->isEnabled());
        QCOMPARE(w.MenuPrintWorksheet->shortcut(), QKeySequence(QKeySequence::Print));
        const QList<QAction *> items = {w.MenuExportReplay, w.MenuExportFigures, w.MenuPrintWorksheet};
        for (const QAction *item : items)
            QVERIFY(!item->isEnabled());
        shown.Load(Pocket);
        shown.Run({0, 0}, {5, 3});
        for (const QAction *item : items)
            QVERIFY(item->isEnabled());
        w.MenuMapEditor->trigger();
        shown.Click({1, 0}); // an edit: the last search no longer fits
        for (const QAction *item : items)
            QVERIFY(!item->isEnabled());
    }

    // At 2x the PNG has the pixels the view composes at 200 %: tiles, marks, the route and the
    // sprites, wherever the view has them in sight.
    void pictureMatchesTheView()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.MenuShowSearch->setChecked(true);
        w.MenuUseWholeMaze->trigger();
        shown.Load(Pocket);
        shown.Run({0, 0}, {5, 3});
        w.Replay->ShowResult();
        w.MenuSkipWalk->trigger();
        QVERIFY(w.Picture.PathDrawn);
        w.MenuActualSize->trigger();
        w.MenuZoomIn->trigger();
        w.MenuZoomIn->trigger();
        QCOMPARE(w.MazeMapImage->Zoom(), 2.0);
        QTemporaryDir dir;
        const QString path = dir.filePath("maze.png");
        PictureOptions options;
        options.scale = 2;
        QVERIFY(w.Exports->WritePicture(path, options, QRect(0, 0, 6, 4)));
        const QImage written = Rgb32(QImage(path));
        QCOMPARE(written.size(), QSize(360, 240));
        const QImage view = WidgetPicture(w.MazeMapImage);
        const QRect maze = w.MazeMapImage->ViewRectOf(QRect(0, 0, 180, 120));
        QVERIFY(view.rect().contains(maze));
        QCOMPARE(written, view.copy(maze));
    }

    // Without routes, marks and sprites a picture is the bare maze; an SVG with everything,
    // read back with QtSvg, has the PNG's size, the tiles as one image and the rest as shapes.
    void pictureLeavesOutWhatIsUnchecked()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.MenuShowSearch->setChecked(true);
        shown.Load(Pocket);
        shown.Run({0, 0}, {5, 3});
        w.Replay->ShowResult();
        w.MenuSkipWalk->trigger();
        QTemporaryDir dir;
        const QRect area(0, 0, MaxSearchX + 1, MaxSearchY + 1);
        PictureOptions bare;
        bare.routes = bare.marks = bare.sprites = false;
        QVERIFY(w.Exports->WritePicture(dir.filePath("bare.png"), bare, area));
        MazePicture fresh = w.Picture;
        fresh.DrawMaze(w.Maze);
        QCOMPARE(Rgb32(QImage(dir.filePath("bare.png"))), Rgb32(fresh.Displayed().copy(0, 0, 630, 420)));
        PictureOptions all;
        all.format = PictureFormat::Svg;
        all.coordinates = all.legend = true;
        QVERIFY(w.Exports->WritePicture(dir.filePath("all.svg"), all, area));
        QSvgRenderer svg(dir.filePath("all.svg"));
        QVERIFY(svg.isValid());
        all.format = PictureFormat::Png;
        QCOMPARE(svg.viewBox().size(), w.Exports->Picture(all, area).Size());
        QFile file(dir.filePath("all.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The tiles, the two sprites and the legend's five swatches are images; nothing else.
        QCOMPARE(text.count("<image"), 8);
        QVERIFY(text.count("<path") + text.count("<polyline") + text.count("<circle") > 5);
    }

    // One frame a step, read back with the format's own library: the first and the last are
    // the pictures the window shows at those steps of the replay, the caption band below.
    void animationReadBack_data()
    {
        QTest::addColumn<AnimationFormat>("format");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<bool>("walk");
        QTest::newRow("GIF") << AnimationFormat::Gif << 4.0 << false;
        QTest::newRow("WebP") << AnimationFormat::Webp << 0.0 << false;
        // The runner may spin in another pose than the window's after a skipped walk.
        QTest::newRow("GIF with the walk") << AnimationFormat::Gif << 4.0 << true;
        QTest::newRow("WebP with the walk") << AnimationFormat::Webp << 1.0 << true;
    }

    void animationReadBack()
    {
        QFETCH(AnimationFormat, format);
        QFETCH(double, tolerance);
        QFETCH(bool, walk);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.MenuShowSearch->setChecked(true);
        shown.Load(Pocket);
        shown.Run({0, 0}, {5, 3});
        w.Replay->Pause();
        QTemporaryDir dir;
        const QString path = dir.filePath("replay");
        AnimationOptions options;
        options.format = format;
        options.stepsPerSecond = 5;
        options.walk = walk;
        QVERIFY(w.Exports->WriteAnimation(path, options));
        const DecodedAnimation read = format == AnimationFormat::Gif ? ReadGif(path) : ReadWebp(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.size, w.Exports->AnimationSize(options));
        if (walk)
            QVERIFY(std::size_t(read.frameCount) > w.Replay->StepCount() + 10);
        else
            QCOMPARE(std::size_t(read.frameCount), w.Replay->StepCount());
        QCOMPARE(read.delaysMs.front(), 200);
        QCOMPARE(read.delaysMs.back(), 3000); // rests on the result
        const QRect picture(QPoint(0, 0), ShownArea(w).size());
        w.Replay->Seek(1);
        QVERIFY(MeanDifference(read.first.copy(picture), ShownArea(w)) <= tolerance);
        w.Replay->Seek(w.Replay->StepCount());
        if (walk) {
            w.Replay->ShowResult();
            w.MenuSkipWalk->trigger();
            QVERIFY(w.Picture.PathDrawn);
        }
        QVERIFY2(MeanDifference(read.last.copy(picture), ShownArea(w)) <= tolerance,
                 qPrintable(QString::number(MeanDifference(read.last.copy(picture), ShownArea(w)))));
        // A caption of dark words on white under the picture.
        const QImage band = read.last.copy(0, picture.height(), read.size.width(), read.size.height() - picture.height());
        QImage white(band.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QVERIFY(MeanDifference(band, white) > 0);
    }

    // With the whole maze in use, the frames show all of it, beyond the 21 x 14 window too.
    void animationOfTheWholeMaze()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.MenuShowSearch->setChecked(true);
        w.MenuUseWholeMaze->trigger();
        shown.Load(QStringList(3, QString(30, '.')));
        shown.Run({0, 0}, {29, 2});
        w.Replay->Pause();
        QTemporaryDir dir;
        const QString path = dir.filePath("replay");
        AnimationOptions options;
        options.format = AnimationFormat::Webp;
        options.captions = false;
        QVERIFY(w.Exports->WriteAnimation(path, options));
        const DecodedAnimation read = ReadWebp(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.size, QSize(30 * CellSize, 3 * CellSize));
        QCOMPARE(std::size_t(read.frameCount), w.Replay->StepCount());
        w.Replay->Seek(w.Replay->StepCount());
        QImage composed(read.size, QImage::Format_RGB32);
        MazeViewComposer composer;
        composer.Compose(w.Maze, w.Picture, composed.rect(), composed, {0, 0});
        QCOMPARE(MeanDifference(read.last, composed), 0.0);
    }

    // Stopped halfway, as Cancel in the progress does: no file, and nothing else left behind.
    void cancelledAnimationLeavesNoFile_data() { animationReadBack_data(); }

    void cancelledAnimationLeavesNoFile()
    {
        QFETCH(AnimationFormat, format);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Pocket);
        shown.Run({0, 0}, {5, 3});
        QTemporaryDir dir;
        AnimationOptions options;
        options.format = format;
        options.walk = true;
        std::size_t calls = 0;
        QVERIFY(!w.Exports->WriteAnimation(dir.filePath("replay"), options, [&calls](std::size_t done, std::size_t) {
            ++calls;
            return done < 3;
        }));
        QCOMPARE(calls, std::size_t(3));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // The comparison window's table, read back from the file, with no comparison window open.
    void figuresReadBack()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Pocket);
        shown.Run({0, 0}, {5, 3});
        QVERIFY(!w.Comparison);
        QTemporaryDir dir;
        const QString path = dir.filePath("figures.csv");
        QVERIFY(w.Exports->WriteFigures(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QString error;
        const QList<QStringList> read = ParseCsv(QString::fromUtf8(bytes.mid(3)), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(read, ComparisonWindow::TableFields(CompareSettings(w.Maze, {0, 0}, {5, 3})));
        QCOMPARE(read.value(1).value(0), QString("Depth-first"));
        QCOMPARE(read.value(0).value(1), QString("Entered"));
    }

    // After a trace, its score follows the comparison: names, then numbers, one column a kind
    // of mistake.
    void figuresCarryTheTraceScore()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({"...#.", ".#...", "..2.#", "#...."});
        w.AprioriCheckBox->setChecked(false);
        w.EliminatePathLoopsCheckBox->setChecked(false);
        w.MenuCheckAtOnce->setChecked(true);
        w.MenuTraceYourself->trigger();
        shown.Click({0, 0});
        shown.Click({4, 3});
        shown.Click({0, 1}); // the search goes right first
        shown.Click({1, 0});
        w.Tracing->Finish();
        // The score outlives the replay that follows the trace.
        w.Replay->ShowResult();
        w.MenuSkipWalk->trigger();
        QVERIFY(!w.Replay->InProgress());
        QTemporaryDir dir;
        const QString path = dir.filePath("figures.csv");
        QVERIFY(w.Exports->WriteFigures(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const QList<QStringList> read = ParseCsv(QString::fromUtf8(file.readAll().mid(3)), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const qsizetype table = ComparisonWindow::TableFields(CompareSettings(w.Maze, {0, 0}, {4, 3})).size();
        QCOMPARE(read.size(), table + 3);
        QCOMPARE(read.value(table), QStringList());
        QCOMPARE(read.value(table + 1).mid(0, 4),
                 QStringList({"Steps", "Right at the first try", "Mistakes", "Mistakes in the order of directions"}));
        QCOMPARE(read.value(table + 1).last(), QString("First step that differs"));
        QCOMPARE(read.value(table + 2), QStringList({"1", "0", "1", "1", "0", "0", "0", "0", "0", "0", "0", ""}));
    }

    // The worksheet is of the search as it ran: a setting changed afterwards is not on it.
    void worksheetOfTheLastSearch()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Pocket);
        w.AprioriCheckBox->click(); // off
        shown.Run({0, 0}, {5, 3});
        w.AprioriCheckBox->click(); // on again, for the next search
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("worksheet.pdf"));
        QVERIFY(w.Exports->PrintWorksheetOn(printer));
        const QStringList pages = PdfPages(printer.outputFileName());
        QCOMPARE(pages.size(), 2);
        const QString settings = "Depth-first search, apriori knowledge off, loop elimination on";
        QVERIFY2(pages[0].contains(settings), qPrintable(pages[0]));
        QVERIFY(pages[0].contains("Number the cells in the order the depth-first search enters them. Cross out the "
                                  "dead ends."));
        QVERIFY(pages[1].contains(settings));
        QVERIFY2(pages[1].contains("Entered 18, dead ends 7, deepest 15, route 8 (10 before loop elimination)."),
                 qPrintable(pages[1]));
        QCOMPARE(w.Exports->Worksheet().order.size(), std::size_t(18));
        QVERIFY(shown.Messages().endsWith("The path length to the destination = 8"));
    }

    // Paper too small for 5 mm cells: a message, and no page printed.
    void worksheetTooLargeForThePaper()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(QStringList(MaxSearchY + 1, QString(MaxSearchX + 1, '.')));
        shown.Run({0, 0}, {MaxSearchX, MaxSearchY});
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("worksheet.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A7));
        const qsizetype before = shown.Messages().size();
        QVERIFY(!w.Exports->PrintWorksheetOn(printer));
        QCOMPARE(shown.Messages().size(), before + 1);
        QVERIFY(shown.Messages().last().startsWith("The searched area is too large for a worksheet"));
        QVERIFY(!QFile::exists(printer.outputFileName()));
    }
};

QTEST_MAIN(ExportCommandsTest)
#include "ExportCommandsTest.moc"
