// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnchoredPage.h"
#include "CoordinateRuler.h"
#include "MazeFiles.h"
#include "MazeScrollView.h"
#include "StatusLine.h"
#include "WindowSupport.h"

#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <cmath>

namespace {

// An open field of `size` x `size` pathway cells, shown whole.
void ShowWholeField(TWendmarkMainForm &w, std::int32_t size)
{
    // The grid gets its new size and open cells before DrawMaze runs, so the picture is painted
    // from the field and not from the maze that was there before.
    w.Maze.ResizeMaze(size, size);
    w.Maze.NewMaze();
    w.Picture.DrawMaze(w.Maze);
    // Triggering a checkable action toggles it, so it is triggered only while unchecked;
    // triggering it again would switch the whole maze back off.
    if (!w.MenuUseWholeMaze->isChecked())
        w.MenuUseWholeMaze->trigger();
}

QPoint Scrolled(const MazeScrollView *view)
{
    // The scroll bar values are the offset of the view's top-left corner into the zoomed content,
    // in device pixels.
    return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
}

void Press(QWidget *view, QPointF position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Position is in the widget's own coordinates. The release carries Qt::NoButton as its held
    // buttons because no button is down once it is let go.
    QMouseEvent press(QEvent::MouseButtonPress, position, view->mapToGlobal(position), Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    // sendEvent delivers at once, so the press has been handled when Press returns and the caller
    // can check the maze right away.
    QApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, position, view->mapToGlobal(position), Qt::LeftButton,
                        Qt::NoButton, modifiers);
    QApplication::sendEvent(view, &release);
}

// True when the widget took the turn of the wheel, false when it left it to its parent.
bool Wheel(QWidget *view, QPointF position, int angle, Qt::KeyboardModifiers modifiers)
{
    // The angle goes into angleDelta, where 120 is one notch of a common wheel; pixelDelta stays
    // empty, so only the angle can drive zoom or scroll.
    QWheelEvent wheel(position, view->mapToGlobal(position), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    // A wheel event is built accepted and a widget that does not want it calls ignore, so false
    // here means the widget passed the wheel on.
    return wheel.isAccepted();
}

// A maze file of open cells in `folder`.
QString OpenFieldFile(const QTemporaryDir &folder, int columns, int rows)
{
    // The file name carries the size, so one folder can hold fields of several sizes side by side.
    const QString name = folder.filePath(QString("field-%1x%2.txt").arg(columns).arg(rows));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // A header of columns and rows, then one line per row with a "0," for each cell; 3 x 2 gives
    // "3,2," then "0,0,0," twice.
    file.write(QString("%1,%2,\n").arg(columns).arg(rows).toUtf8());
    for (int y = 0; y < rows; ++y)
        file.write(QString("0,").repeated(columns).toUtf8() + '\n');
    return name;
}

// Cells are visited row by row, so the list is in row-major order; with a single wall, order does
// not matter.
QList<CellXY> Walls(const MazeGrid &grid)
{
    QList<CellXY> walls;
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        for (std::int32_t x = 0; x < grid.MazeSizeX; ++x) {
            if (grid.MazeCells(x, y) == CellWall)
                walls << CellXY{x, y};
        }
    }
    return walls;
}

} // namespace

class MazeViewTest : public QObject {
    Q_OBJECT

private slots:
    // The default look: 100 %, nothing checked, the picture from the page's top-left corner,
    // nothing to scroll, and the View menu between Search and Options.
    void theViewStartsAsThePictureAlwaysWas()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        QStringList menus;
        for (QAction *menu : w.menuBar()->actions())
            menus << menu->text().remove('&');
        // The '&' mnemonic markers are stripped so the names compare as they read.
        QCOMPARE(menus, (QStringList{"File", "Edit", "Mode", "Search", "View", "Options", "Help"}));
        QCOMPARE(w.MazeMapScrollView->Zoom(), 1.0);
        for (QAction *item : {w.MenuFitToWindow, w.MenuFullScreen, w.MenuShowCoordinates, w.MenuUseWholeMaze})
            QVERIFY2(item->isCheckable() && !item->isChecked(), qPrintable(item->objectName()));
        // The picture widget sits at the page's origin with the view's full 626 x 416 size, so
        // nothing else takes room from it.
        QCOMPARE(QRect(w.MazeMapImage->mapTo(w.MazeTabSheet, QPoint()), w.MazeMapImage->size()), QRect(0, 0, 626, 416));
        QVERIFY(!w.MazeMapScrollView->horizontalScrollBar()->isVisible());
        QVERIFY(!w.MazeMapScrollView->verticalScrollBar()->isVisible());
    }

    // A press names the cell drawn under the pointer, at every zoom and scroll position.
    void pointerPositionsNameTheCellUnderThem_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPoint>("cell");
        // Worked example: at 100 % the pointer at (29.6, 10.2) lies over picture pixel 29, still
        // inside cell 0 of 30-pixel cells.
        QTest::newRow("100 %") << false << 1.0 << QPoint(0, 0) << QPointF(29.6, 10.2) << QPoint(0, 0);
        QTest::newRow("200 %, scrolled") << false << 2.0 << QPoint(100, 60) << QPointF(19.0, 0.0) << QPoint(1, 1);
        // One device pixel on from the row above: (20 + 100 + 0.5) / 2 = 60.25 gives picture pixel
        // 60, the first pixel of cell 2.
        QTest::newRow("200 %, one pixel on") << false << 2.0 << QPoint(100, 60) << QPointF(20.0, 0.0) << QPoint(2, 1);
        QTest::newRow("150 %, scrolled") << false << 1.5 << QPoint(300, 0) << QPointF(30.0, 44.9) << QPoint(7, 0);
        // At 25 %: (7 + 100 + 0.5) / 0.25 = 430 gives cell 14, and (0 + 100 + 0.5) / 0.25 = 402
        // gives row 13.
        QTest::newRow("25 %, the whole maze") << true << 0.25 << QPoint(100, 100) << QPointF(7.0, 0.0) << QPoint(14, 13);
        QTest::newRow("75 %, the whole maze") << true << 0.75 << QPoint(1000, 500) << QPointF(10.4, 20.9) << QPoint(44, 23);
        QTest::newRow("300 %, the whole maze") << true << 3.0 << QPoint(5000, 3000) << QPointF(123.7, 356.2)
                                               << QPoint(56, 37);
        // At 800 %: (239 + 2400 + 0.5) / 8 is about 329.9, the last pixel of cell 10; the next
        // row's 240 gives 330, cell 11.
        QTest::newRow("800 %, the whole maze") << true << 8.0 << QPoint(2400, 240) << QPointF(239.0, 0.0) << QPoint(10, 1);
        QTest::newRow("800 %, the next cell") << true << 8.0 << QPoint(2400, 240) << QPointF(240.0, 0.0) << QPoint(11, 1);
    }

    void pointerPositionsNameTheCellUnderThem()
    {
        QFETCH(bool, whole);
        QFETCH(double, zoom);
        QFETCH(QPoint, scroll);
        QFETCH(QPointF, position);
        QFETCH(QPoint, cell);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // A 200 x 200 field is far larger than the picture, so scroll positions such as (5000,
        // 3000) can be reached.
        if (whole)
            ShowWholeField(w, 200);
        w.MazeMapScrollView->SetZoom(zoom);
        w.MazeMapScrollView->horizontalScrollBar()->setValue(scroll.x());
        w.MazeMapScrollView->verticalScrollBar()->setValue(scroll.y());
        // If a scroll bar had clamped the value, the test fails here instead of later naming a
        // wrong cell.
        QCOMPARE(Scrolled(w.MazeMapScrollView), scroll);

        Press(w.MazeMapImage, position);
        // A single press on a new window must leave exactly one wall, the cell under the pointer.
        QCOMPARE(Walls(w.Maze), (QList<CellXY>{{cell.x(), cell.y()}}));
        // Only at whole-number zooms does each device pixel repeat one picture pixel; at other
        // zooms the pixels are resampled, so the pixel check is skipped.
        if (zoom != std::round(zoom))
            return;
        // Where every pixel is the picture's own, the one under the pointer is the new wall's.
        const QPoint pixel(std::floor(position.x()), std::floor(position.y()));
        // The device pixel's centre, offset by the scroll and divided by the zoom, gives the
        // picture pixel it shows; at 200 %, (19 + 100 + 0.5) / 2 floors to 59.
        const QPoint picture(std::floor((pixel.x() + scroll.x() + 0.5) / zoom),
                             std::floor((pixel.y() + scroll.y() + 0.5) / zoom));
        QCOMPARE(QPoint(picture.x() / CellSize, picture.y() / CellSize), cell);
        // The shown pixel must match the wall tile at the same place within its cell, so the new
        // wall is drawn under the pointer.
        QCOMPARE(WidgetPicture(w.MazeMapImage).pixel(pixel),
                 Rgb32(WallTile(1)).pixel(picture.x() % CellSize, picture.y() % CellSize));
    }

    void zoomStepsAndFitToWindow()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        MazeScrollView *view = w.MazeMapScrollView;
        QList<double> zooms;
        // Zooming out to the lowest step and then in to the highest records every step once each
        // way, ending at 8.
        while (w.MenuZoomOut->isEnabled()) {
            w.MenuZoomOut->trigger();
            zooms << view->Zoom();
        }
        while (w.MenuZoomIn->isEnabled()) {
            w.MenuZoomIn->trigger();
            zooms << view->Zoom();
        }
        QCOMPARE(zooms, (QList<double>{0.75, 0.5, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8}));
        w.MenuActualSize->trigger();
        QCOMPARE(view->Zoom(), 1.0);

        // The cells inside the 640 x 480 picture, fitted to the 626 x 416 view.
        w.MenuFitToWindow->trigger();
        QVERIFY(w.MenuFitToWindow->isChecked());
        // The height limits the fit: 416 / 480 is about 0.867, and 640 at that zoom is about 555,
        // which fits within 626.
        QVERIFY(std::abs(view->Zoom() - 416.0 / 480) < 1e-6);
        QVERIFY(!view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible());
        // It follows the window,
        w.resize(w.size() + QSize(300, 100));
        // The window grows by 300 x 100, so the view is 926 x 516 and the fit becomes 516 / 480 =
        // 1.075. QTRY waits for the resize to arrive.
        QTRY_VERIFY(std::abs(view->Zoom() - 516.0 / 480) < 1e-6);
        QVERIFY(!view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible());
        // until another zoom is chosen, which goes on to the next step.
        w.MenuZoomIn->trigger();
        QVERIFY(!w.MenuFitToWindow->isChecked());
        // From 1.075, one step in goes to the next step above it, 1.5, and not back to 2.
        QCOMPARE(view->Zoom(), 1.5);

        // With the whole maze it fits the whole maze.
        ShowWholeField(w, 100);
        w.MenuFitToWindow->trigger();
        // 100 cells of 30 pixels make 3000 square, and the 516-pixel height limits the fit to
        // 0.172.
        QVERIFY(std::abs(view->Zoom() - 516.0 / 3000) < 1e-6);
        QVERIFY(!view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible());
    }

    // A queue search numbers its taken cells only while a cell is drawn 24 pixels wide or more.
    void distancesNeedRoom()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({"....", "....", "...."});
        w.MenuBreadthFirst->trigger();
        w.MenuShowSearch->setChecked(true);
        // On the 4 x 3 open field, (3,2) is 3 + 2 = 5 steps from (0,0), the distance expected
        // below.
        shown.Run({0, 0}, {3, 2});
        w.Replay->ShowResult();
        QCOMPARE(w.Picture.DistanceAt(3, 2), std::optional(5));
        // 0.75 x 30 = 22.5 pixels a cell is below 24, so the number is dropped; the fit's 26
        // brings it back.
        w.MenuZoomOut->trigger(); // 22.5 pixels a cell
        QCOMPARE(w.Picture.DistanceAt(3, 2), std::nullopt);
        w.MenuFitToWindow->trigger(); // 26 pixels
        QCOMPARE(w.Picture.DistanceAt(3, 2), std::optional(5));
    }

    // Ctrl and the wheel zoom a step a notch about the pointer; the wheel alone scrolls.
    void theWheelZoomsAboutThePointer()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        ShowWholeField(w, 200);
        const QPointF pointer(300, 200);
        // One notch is one step, 1 to 1.5; two notches go 1.5 to 2 to 3; minus three notches go 3
        // to 2 to 1.5 to 1. After each, the pointer must be over picture pixel (300, 200) again.
        Wheel(w.MazeMapImage, pointer, 120, Qt::ControlModifier);
        QCOMPARE(w.MazeMapScrollView->Zoom(), 1.5);
        QCOMPARE(w.MazeMapImage->PicturePixelAt(pointer), QPoint(300, 200));
        Wheel(w.MazeMapImage, pointer, 240, Qt::ControlModifier);
        QCOMPARE(w.MazeMapScrollView->Zoom(), 3.0);
        QCOMPARE(w.MazeMapImage->PicturePixelAt(pointer), QPoint(300, 200));
        Wheel(w.MazeMapImage, pointer, -360, Qt::ControlModifier);
        QCOMPARE(w.MazeMapScrollView->Zoom(), 1.0);
        QCOMPARE(w.MazeMapImage->PicturePixelAt(pointer), QPoint(300, 200));

        // The picture leaves the plain wheel to the view around it, which scrolls.
        const QPoint before = Scrolled(w.MazeMapScrollView);
        // The plain wheel is ignored by the picture and then sent to the viewport itself; a
        // negative angle scrolls down, so the vertical value grows.
        QVERIFY(!Wheel(w.MazeMapImage, pointer, -120, Qt::NoModifier));
        Wheel(w.MazeMapScrollView->viewport(), pointer, -120, Qt::NoModifier);
        QCOMPARE(w.MazeMapScrollView->Zoom(), 1.0);
        QVERIFY(Scrolled(w.MazeMapScrollView).y() > before.y());
    }

    // The keyboard's cursor stays in sight.
    void theViewFollowsTheCursor()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        ShowWholeField(w, 200);
        // At 200 % a cell is 60 device pixels, so cell (30, 30) begins at 1800, far outside the
        // 626 x 416 view unless the view scrolls after the cursor.
        w.MazeMapScrollView->SetZoom(2);
        w.MazeMapImage->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(w.MazeMapImage, Qt::Key_Right);
            QTest::keyClick(w.MazeMapImage, Qt::Key_Down);
        }
        QCOMPARE(w.MazeMapImage->Cursor(), (CellXY{30, 30}));
        // ViewRectOf maps the cursor cell's picture rectangle into the widget's coordinates; it
        // must lie wholly inside the visible rect.
        const QRect cursor = w.MazeMapImage->ViewRectOf(QRect(30 * CellSize, 30 * CellSize, CellSize, CellSize));
        QVERIFY(w.MazeMapImage->rect().contains(cursor));
    }

    // Numbers along the top and the left, counted from 1, every cell or every fifth.
    void coordinatesNumberTheCells()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        MazeScrollView *view = w.MazeMapScrollView;
        w.MenuShowCoordinates->trigger();
        QVERIFY(view->ColumnNumbers()->isVisible() && view->RowNumbers()->isVisible());
        const QPoint corner = w.MazeMapImage->mapTo(w.MazeTabSheet, QPoint());
        // The picture is pushed right by the row numbers' width and down by the column numbers'
        // height.
        QCOMPARE(corner, QPoint(view->RowNumbers()->width(), view->ColumnNumbers()->height()));
        QCOMPARE(view->ColumnNumbers()->Step(), 1);
        // The picture under the numbers still takes clicks in its own pixels.
        Press(w.MazeMapImage, QPointF(45, 15));
        QCOMPARE(Walls(w.Maze), (QList<CellXY>{{1, 0}}));
        view->SetZoom(0.25);
        // At 25 % a cell is only 7.5 pixels, and both rulers number every fifth cell.
        QCOMPARE(view->ColumnNumbers()->Step(), 5);
        QCOMPARE(view->RowNumbers()->Step(), 5);
        w.MenuShowCoordinates->trigger();
        // Hiding the numbers puts the picture back at the page's origin.
        QCOMPARE(w.MazeMapImage->mapTo(w.MazeTabSheet, QPoint()), QPoint());
    }

    // A maze larger than the searched part says so, once, while the whole maze is not used.
    void aLargerMazeTellsWhatIsSearched_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("sentence");
        const QString larger = "Only the top-left 21 × 14 cells of this %1 maze are searched. Search → Use the whole "
                               "maze searches and shows all of it.";
        // The rows cover a larger maze, one column or one row past 21 x 14, exactly the searched
        // size, and the whole maze used; only the first three get the sentence.
        QTest::newRow("41 x 29") << QSize(41, 29) << false << larger.arg("41 × 29");
        QTest::newRow("one column more") << QSize(22, 14) << false << larger.arg("22 × 14");
        QTest::newRow("one row more") << QSize(21, 15) << false << larger.arg("21 × 15");
        QTest::newRow("the searched part") << QSize(21, 14) << false << QString();
        QTest::newRow("with the whole maze") << QSize(41, 29) << true << QString();
    }

    void aLargerMazeTellsWhatIsSearched()
    {
        QFETCH(QSize, size);
        QFETCH(bool, whole);
        QFETCH(QString, sentence);
        QTemporaryDir folder;
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // The item is set before the file is opened, so the sentence shows the state at load.
        w.MenuUseWholeMaze->setChecked(whole);
        w.OpenMazeFile(SystemFileName(OpenFieldFile(folder, size.width(), size.height())));
        QCOMPARE(w.Maze.MazeSizeX, size.width());
        QCOMPARE(w.SearchStatus->Sentence(), sentence);
        // The notice goes to the status line only; the message list still holds just the start
        // prompt.
        QCOMPARE(shown.Messages(), QStringList{StartPrompt});
        // Once: the search's own sentences follow.
        if (!sentence.isEmpty()) {
            // Two clicks into the maze replace the notice with the search's own sentence, so it is
            // shown only once.
            shown.Click({0, 0});
            shown.Click({1, 0});
            QVERIFY(w.SearchStatus->Sentence().startsWith("Entered"));
        }
    }

    // Checking the whole maze makes the sentence untrue; unchecking makes it true again.
    void theSentenceFollowsTheWholeMazeItem()
    {
        QTemporaryDir folder;
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.OpenMazeFile(SystemFileName(OpenFieldFile(folder, 41, 29)));
        const QString sentence = w.SearchStatus->Sentence();
        QVERIFY(sentence.startsWith("Only the top-left"));
        w.MenuUseWholeMaze->trigger();
        QCOMPARE(w.SearchStatus->Sentence(), QString());
        w.MenuUseWholeMaze->trigger();
        // Unchecking restores the same sentence word for word.
        QCOMPARE(w.SearchStatus->Sentence(), sentence);
    }

    void fullScreenAndBack()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.activateWindow();
        // Key clicks reach the window only once it is active, so the test waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F11);
        // The change of window state arrives later, so QTRY polls until it is seen.
        QTRY_VERIFY(w.isFullScreen());
        QVERIFY(w.MenuFullScreen->isChecked());
        QTest::keyClick(&w, Qt::Key_Escape);
        QTRY_VERIFY(!w.isFullScreen());
        QVERIFY(!w.MenuFullScreen->isChecked());
    }

    // Squeezed below its designed size, a page scrolls to every control.
    void aSmallPageScrollsToEveryControl()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.MazePageControl->setCurrentWidget(w.TexturesTabSheet);
        w.resize(w.size() - QSize(100, 150));
        // QTRY waits until the layout has taken the smaller size; the page is then shorter than
        // 416 - 100 pixels.
        QTRY_VERIFY(w.TexturesTabSheet->height() < 416 - 100);
        QVERIFY(!w.TexturesTabSheet->rect().contains(w.TexturesOKButton->geometry()));
        QScrollBar *down = nullptr;
        // Only the page's direct children are searched, so scroll bars of controls inside it are
        // not picked; the last vertical one found is used.
        for (QScrollBar *bar : w.TexturesTabSheet->findChildren<QScrollBar *>(Qt::FindDirectChildrenOnly)) {
            if (bar->orientation() == Qt::Vertical)
                down = bar;
        }
        QVERIFY(down && down->isVisible());
        // Scrolling to the end must bring the OK button, which was outside the page's rect, into
        // sight.
        down->setValue(down->maximum());
        QVERIFY(w.TexturesTabSheet->rect().contains(w.TexturesOKButton->geometry()));
    }
};

QTEST_MAIN(MazeViewTest)
#include "MazeViewTest.moc"
