// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnchoredPage.h"
#include "ClickableImage.h"
#include "WindowSupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Returns what the label currently shows, passed through Rgb32 so it can be compared with a tile
// or resource that goes through the same conversion.
QImage Shows(const QLabel *label)
{
    return Rgb32(label->pixmap().toImage());
}

// A picture as it looks on the page: whatever the page shows through stays out of it.
QImage OnPage(const QImage &picture)
{
    // Paints the picture over an opaque RGB32 canvas of one fixed colour, so any transparency is
    // flattened: a fully transparent pixel ends up as (12, 34, 56) on both sides of a comparison.
    // Two images that differ only where they are see-through then compare equal.
    QImage page(picture.size(), QImage::Format_RGB32);
    page.fill(QColor(12, 34, 56));
    QPainter painter(&page);
    painter.drawImage(0, 0, picture);
    return page;
}

int AboutFrameShown(const TWendmarkMainForm &w)
{
    // The shown pixmap and each strip frame are put on the same background before comparing, so a
    // difference hidden by transparency does not count.
    const QImage shown = OnPage(w.MashimaroImage->pixmap().toImage());
    // Frames are tried from index 0 upwards and the first match wins, so if two frames looked
    // alike on the page the lower index would be reported.
    for (int f = 0; f < w.Strips.AboutRunnerStrip.Frames.size(); ++f) {
        if (shown == OnPage(w.Strips.AboutRunnerStrip.Frames[f]))
            return f;
    }
    // -1 means the label shows none of the strip's frames.
    return -1;
}

QString Name(const QWidget *widget)
{
    // Falls back to the class name when the object has no name, so fault messages still say which
    // kind of widget is meant.
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName();
}

// A small maze with both walls and pathways, so texture checks cover both kinds of tile.
const QStringList Walled = {
    "..#..",
    ".###.",
    ".....",
};

} // namespace

// Drives a shown main window through its menus, tabs, sliders and tiles, checking the settings,
// textures and About pages and the names assistive tools read from their controls.
class SettingsPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Each test opens and closes its own window; keeping the application from quitting when that
    // window closes lets later tests run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The settings the window opens with: animation slider at 0 with a 100 ms timer, movement
    // speed 4 in both the runner and its slider, both search options on, and the previews showing
    // the ROAD and GRASSLAND_1 resources.
    void startUpSettings()
    {
        ShownWindow shown;
        const TWendmarkMainForm &w = shown.window;
        QCOMPARE(w.AnimationTimer->interval(), 100);
        QCOMPARE(w.AnimationSpeedTrackBar->value(), 0);
        QCOMPARE(w.Runner.MovementSpeed, 4);
        QCOMPARE(w.MovementSpeedTrackBar->value(), 4);
        QVERIFY(w.AprioriCheckBox->isChecked());
        QVERIFY(w.EliminatePathLoopsCheckBox->isChecked());
        QVERIFY(w.Search.UseApriori);
        QVERIFY(w.Search.EliminateLoops);
        QCOMPARE(Shows(w.ChosenWallImage), Rgb32(LoadImageResource("ROAD")));
        QCOMPARE(Shows(w.ChosenPathwayImage), Rgb32(LoadImageResource("GRASSLAND_1")));
    }

    // All four combinations of the two options on an open 3 by 3 maze from (0,0) to (2,2); without
    // either option the route wanders 8 steps, and either option alone brings it down to 4.
    void searchOptionsChooseRoute_data()
    {
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<bool>("loops");
        QTest::addColumn<QString>("route");
        QTest::newRow("neither") << false << false
                                 << "(0,0) (1,0) (2,0) (2,1) (1,1) (0,1) (0,2) (1,2) (2,2)";
        QTest::newRow("loop elimination only") << false << true << "(0,0) (0,1) (0,2) (1,2) (2,2)";
        QTest::newRow("apriori only") << true << false << "(0,0) (0,1) (1,1) (1,2) (2,2)";
        QTest::newRow("both") << true << true << "(0,0) (0,1) (1,1) (1,2) (2,2)";
    }

    void searchOptionsChooseRoute()
    {
        QFETCH(bool, apriori);
        QFETCH(bool, loops);
        QFETCH(QString, route);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({"...", "...", "..."});
        // The program settings page is opened first, so the check boxes are on the visible page
        // when they are clicked.
        w.MenuProgramSettings->trigger();
        // Both boxes start checked, so a click turns off just the options this row leaves out; the
        // two checks below confirm the boxes ended up as the row asks.
        if (!apriori)
            QTest::mouseClick(w.AprioriCheckBox, Qt::LeftButton);
        if (!loops)
            QTest::mouseClick(w.EliminatePathLoopsCheckBox, Qt::LeftButton);
        QCOMPARE(w.AprioriCheckBox->isChecked(), apriori);
        QCOMPARE(w.EliminatePathLoopsCheckBox->isChecked(), loops);

        // The search runs with whatever the boxes now say, so the route reflects this row's
        // settings.
        shown.Run({0, 0}, {2, 2});

        QCOMPARE(shown.Route(), route);
        // A route of n cells written with single spaces has n - 1 spaces, which is its step count:
        // "neither" lists 9 cells, 8 spaces, so the message must say 8.
        const int length = int(route.count(' '));
        QCOMPARE(shown.Messages().last(), QString("The path length to the destination = %1").arg(length));
    }

    // The rows fit an interval of 100 - value ms: 0 gives 100, 50 gives 50, 99 gives 1; walking
    // says whether a run is under way when the slider moves.
    void animationSliderSetsInterval_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("walking");
        QTest::newRow("fastest") << 99 << 1 << false;
        QTest::newRow("slowest") << 0 << 100 << false;
        QTest::newRow("middle while walking") << 50 << 50 << true;
        QTest::newRow("fastest while walking") << 99 << 1 << true;
    }

    void animationSliderSetsInterval()
    {
        QFETCH(int, value);
        QFETCH(int, interval);
        QFETCH(bool, walking);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({"....."});
        // Starting a run along a single row sets the animation timer going before the slider is
        // moved.
        if (walking)
            shown.Run({0, 0}, {4, 0});
        w.MenuProgramSettings->trigger();
        // Away from the value first, so the change is a real one.
        w.AnimationSpeedTrackBar->setValue(value == 30 ? 31 : 30);

        // The slider is left on a different value first, so this setValue is a real change.
        w.AnimationSpeedTrackBar->setValue(value);

        // The interval follows the slider at once, and moving the slider neither starts an idle
        // timer nor stops a running one.
        QCOMPARE(w.AnimationTimer->interval(), interval);
        QCOMPARE(w.AnimationTimer->isActive(), walking);
    }

    void movementSpeedWaitsForSegmentEnd()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({"....."});
        shown.Run({0, 0}, {4, 0});
        // Ticks by hand, so none come between the checks.
        w.AnimationTimer->stop();
        // One tick at the start-up speed of 4 moves the runner from 0 to x = 4.
        w.AnimationTimerTimer();
        QCOMPARE(w.Runner.RunnerX, 4);

        // The new speed is taken into MovementSpeed at once, but RunnerVX keeps the old value
        // until the runner finishes the segment it is on.
        w.MovementSpeedTrackBar->setValue(10);
        QCOMPARE(w.Runner.MovementSpeed, 10);

        // Velocities are recorded before each tick. Worked: x is 4, 8, 12, 16, 20, 24 and 28 on
        // the first seven, all at 4 px; the seventh carries x to 32, past 30, and the last two
        // read 10.
        QList<int> velocities;
        for (int tick = 0; tick < 9; ++tick) {
            velocities << w.Runner.RunnerVX;
            w.AnimationTimerTimer();
        }
        // 4 px a tick until x passes 30, then the new speed.
        QCOMPARE(velocities, (QList<int>{4, 4, 4, 4, 4, 4, 4, 10, 10}));
    }

    void pagesKeepModeAndTimer_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("Program settings") << "Program settings";
        QTest::newRow("Texture settings") << "Texture settings";
        QTest::newRow("About") << "About";
    }

    // Opening any page while the runner walks only switches the page: the click mode stays
    // running, the timer keeps going, no message is added and the Wendmark menu item stays
    // checked.
    void pagesKeepModeAndTimer()
    {
        QFETCH(QString, page);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({"....."});
        shown.Run({0, 0}, {4, 0});
        const QStringList messages = shown.Messages();
        // Any page name other than About or Texture settings falls through to the program settings
        // action and sheet.
        QAction *action = page == "About"              ? w.MenuAboutProgram
                          : page == "Texture settings" ? w.MenuTextureSettings
                                                       : w.MenuProgramSettings;
        QWidget *sheet = page == "About"              ? static_cast<QWidget *>(w.AboutTabSheet)
                         : page == "Texture settings" ? static_cast<QWidget *>(w.TexturesTabSheet)
                                                      : static_cast<QWidget *>(w.SettingsTabSheet);

        action->trigger();

        QCOMPARE(w.MazePageControl->currentWidget(), sheet);
        QCOMPARE(w.ClickMode(), ModeRunning);
        QVERIFY(w.AnimationTimer->isActive());
        QCOMPARE(shown.Messages(), messages);
        QVERIFY(w.MenuWendmark->isChecked());
    }

    void tileClickOnlyPicks_data()
    {
        QTest::addColumn<bool>("wall");
        QTest::addColumn<int>("n");
        QTest::newRow("Wall_9 water") << true << 9;
        QTest::newRow("Wall_2") << true << 2;
        QTest::newRow("Pathway_2 desert") << false << 2;
        QTest::newRow("Pathway_9") << false << 9;
    }

    // Clicking a tile only picks it: the pending index and the preview change, but the applied
    // indices stay 0 and neither the displayed picture nor the maze bitmap is redrawn.
    void tileClickOnlyPicks()
    {
        QFETCH(bool, wall);
        QFETCH(int, n);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Walled);
        const QImage picture = w.Picture.Displayed();
        w.MenuTextureSettings->trigger();
        // The wall and pathway tiles sit on the inner PageControl1 tabs, so the right one is made
        // current before the click.
        w.PageControl1->setCurrentWidget(wall ? w.WallTabSheet : w.PathwayTabSheet);

        // n counts from 1 while the tile lists start at 0, hence n - 1; the same holds for the
        // WallTile and PathwayTile numbers below.
        QTest::mouseClick((wall ? w.WallImages : w.PathwayImages)[n - 1], Qt::LeftButton);

        // The kind not clicked keeps a pending index of 0 while its preview still shows tile 1.
        QCOMPARE(w.PendingWallTextureIndex(), wall ? n : 0);
        QCOMPARE(w.PendingPathwayTextureIndex(), wall ? 0 : n);
        QCOMPARE(Shows(w.ChosenWallImage), Rgb32(WallTile(wall ? n : 1)));
        QCOMPARE(Shows(w.ChosenPathwayImage), Rgb32(PathwayTile(wall ? 1 : n)));
        QCOMPARE(w.WallTextureIndex(), 0);
        QCOMPARE(w.PathwayTextureIndex(), 0);
        QCOMPARE(w.Picture.Displayed(), picture);
        QCOMPARE(w.Picture.MazeBitmap, picture);
    }

    // The tiles are read when the page is first shown, by the menu or by its tab.
    void theTexturesPageShowsEveryTile_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("menu") << true;
        QTest::newRow("tab") << false;
    }

    // No maze is loaded, so only the act of opening the page can have filled the tiles; every
    // index from 1 to TextureChoices is checked on both lists.
    void theTexturesPageShowsEveryTile()
    {
        QFETCH(bool, byMenu);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        if (byMenu)
            w.MenuTextureSettings->trigger();
        else
            w.MazePageControl->setCurrentWidget(w.TexturesTabSheet);
        for (int n = 1; n <= TextureChoices; ++n) {
            QCOMPARE(Shows(w.WallImages[n - 1]), Rgb32(WallTile(n)));
            QCOMPARE(Shows(w.PathwayImages[n - 1]), Rgb32(PathwayTile(n)));
        }
    }

    void okAppliesBothChoices()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Walled);
        w.MenuTextureSettings->trigger();
        w.PageControl1->setCurrentWidget(w.WallTabSheet);
        // Index 8 is wall tile 9.
        QTest::mouseClick(w.WallImages[8], Qt::LeftButton);

        QTest::mouseClick(w.TexturesOKButton, Qt::LeftButton);

        // WrongCell returns an empty string when every cell of the maze shows the expected tile,
        // so both the picture model and a grab of the map widget are checked.
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze, WallTile(9), PathwayTile(1)), QString());
        QCOMPARE(WrongCell(WidgetPicture(w.MazeMapImage), w.Maze, WallTile(9), PathwayTile(1)), QString());
        QCOMPARE(w.WallTextureIndex(), 9);
        QCOMPARE(w.PendingWallTextureIndex(), 9);
        // Applying the textures leaves the window in map editor mode.
        QCOMPARE(w.ClickMode(), ModeMapEditor);

        // The wall choice still stands when the pathway one is applied.
        w.PageControl1->setCurrentWidget(w.PathwayTabSheet);
        // Pathway tile 2 is picked while wall tile 9 is already applied; the check below shows OK
        // keeps the earlier wall choice.
        QTest::mouseClick(w.PathwayImages[1], Qt::LeftButton);
        QTest::mouseClick(w.TexturesOKButton, Qt::LeftButton);
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze, WallTile(9), PathwayTile(2)), QString());

        // Later edits and loads draw with the chosen tiles too.
        w.MenuMapEditor->trigger();
        // A map edit redraws the picture, which must still use the applied tiles.
        shown.Click({0, 0});
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze, WallTile(9), PathwayTile(2)), QString());
        // A new maze is drawn with the applied tiles too, not the start-up ones.
        w.MenuNew->trigger();
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze, WallTile(9), PathwayTile(2)), QString());
    }

    // The About text has ten lines; three of them are matched by pattern rather than by text.
    void aboutText()
    {
        ShownWindow shown;
        const QStringList lines = shown.window.AboutMemo->toPlainText().split('\n');
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QString("Wendmark v. 2.0"));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QString("Path finding algorithms are used for robotic navigation, route optimization and "
                                   "other applications."));
        QVERIFY2(QRegularExpression("^[A-Z].+\\.$").match(lines[3]).hasMatch(), qPrintable(lines[3]));
        QCOMPARE(lines[4], QString("It uses Depth-First Search algorithm with Backtracking and has two optional "
                                   "heuristic optimizations: 1) Least Square Method for direction estimation at "
                                   "every search tree node and 2) elimination of small loops."));
        QCOMPARE(lines[5], QString());
        QCOMPARE(lines[6], QString("For latest version and more information please visit:"));
        QVERIFY2(QRegularExpression("^https?://[^\\s/]+\\.[^\\s]+$").match(lines[7]).hasMatch(), qPrintable(lines[7]));
        QCOMPARE(lines[8], QString());
        QVERIFY2(QRegularExpression("^Wendmark compiled for Linux 64-bit, compilation date: "
                                    "20\\d\\d/(0[1-9]|1[0-2])/(0[1-9]|[12]\\d|3[01]), time: ([01]\\d|2[0-3]):[0-5]\\d$")
                     .match(lines[9])
                     .hasMatch(),
                 qPrintable(lines[9]));
    }

    void aboutAnimation()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.MenuAboutProgram->trigger();
        QVERIFY(w.AboutTimer->isActive());
        QCOMPARE(w.AboutTimer->interval(), 100);
        QCOMPARE(w.AboutFrame(), 0);
        QCOMPARE(AboutFrameShown(w), 0);

        // Frames are compared as they look on the page, so adjacent frames differing only in
        // transparency would fail here.
        const QList<QImage> &frames = w.Strips.AboutRunnerStrip.Frames;
        QCOMPARE(frames.size(), 4);
        for (int f = 1; f < 4; ++f)
            QVERIFY(OnPage(frames[f]) != OnPage(frames[f - 1])); // frames tell apart

        QList<int> drawn;
        // Each tick draws the current frame, then moves on. Worked: starting at 0, six ticks draw
        // 0, 1, 2, 3, 0, 1 and leave the counter at 6 mod 4 = 2.
        for (int tick = 0; tick < 6; ++tick) {
            w.AboutTimerTimer();
            drawn << AboutFrameShown(w);
        }
        QCOMPARE(drawn, (QList<int>{0, 1, 2, 3, 0, 1}));
        QCOMPARE(w.AboutFrame(), 2);

        // Left through the tab bar, as a user does.
        auto *tabs = w.MazePageControl->findChild<QTabBar *>();
        QVERIFY(tabs);
        // Tab 1 is the settings page, as the next check confirms; leaving About this way must stop
        // its timer.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(w.MazePageControl->currentWidget(), w.SettingsTabSheet);
        QVERIFY(!w.AboutTimer->isActive());

        // Coming back through tab 3 restarts the animation from frame 0, so the next tick draws
        // frame 0 again.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        QCOMPARE(w.MazePageControl->currentWidget(), w.AboutTabSheet);
        QVERIFY(w.AboutTimer->isActive());
        QCOMPARE(w.AboutFrame(), 0);
        w.AboutTimerTimer();
        QCOMPARE(AboutFrameShown(w), 0);

        // And the real timer drives it.
        QTRY_COMPARE_WITH_TIMEOUT(AboutFrameShown(w), 2, 3000);
    }

    // The About timer runs only while the About page is shown, and the runner's timer is not tied
    // to it either way.
    void timersAreIndependent()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.MenuAboutProgram->trigger();
        QVERIFY(w.AboutTimer->isActive());
        QVERIFY(!w.AnimationTimer->isActive());

        shown.Load({"....."});
        // Starting a run leaves the About page, so its timer stops while the walk's timer starts.
        shown.Run({0, 0}, {4, 0});
        QVERIFY(w.AnimationTimer->isActive());
        QVERIFY(!w.AboutTimer->isActive());

        w.MenuAboutProgram->trigger();
        QVERIFY(w.AnimationTimer->isActive());
        QVERIFY(w.AboutTimer->isActive());
        const QPoint at(w.Runner.RunnerX, w.Runner.RunnerY);
        // The runner must move within two seconds while the About page is shown, so the walk keeps
        // going under that page.
        QTRY_VERIFY_WITH_TIMEOUT(QPoint(w.Runner.RunnerX, w.Runner.RunnerY) != at, 2000);

        // Leaving for another page stops the About timer but not the walk.
        w.MenuTextureSettings->trigger();
        QVERIFY(!w.AboutTimer->isActive());
        QVERIFY(w.AnimationTimer->isActive());
    }

    // An enlarged window shows the page's own background beyond the picture, as the other
    // pages do, while clicks there still reach the maze's hidden cells.
    void enlargedMazePageShowsThePageBeyondThePicture()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // Growing the window by 200 by 150 px makes the maze page larger than the designed 626 by
        // 416, so the point (700, 500) on it lies beyond the picture.
        w.resize(w.size() + QSize(200, 150));
        QTRY_VERIFY(w.MazeTabSheet->width() > 700);
        const QPoint beyond = w.MazeTabSheet->mapTo(&w, QPoint(700, 500));
        // The pixel there on the maze page must match the pixel at the same window point once the
        // settings page is shown, so both pages show the same background.
        const QRgb mazePage = w.grab().toImage().pixel(beyond);
        w.MazePageControl->setCurrentWidget(w.SettingsTabSheet);
        // The short waits let the page switch repaint before the window is grabbed or clicked.
        QTest::qWait(20);
        QCOMPARE(w.grab().toImage().pixel(beyond), mazePage);

        w.MazePageControl->setCurrentWidget(w.MazeTabSheet);
        QTest::qWait(20);
        // Worked: 23 * 30 + 5 = 695 px across and 5 down falls in column 23 of row 0 when cells
        // are 30 px wide; that cell must turn into a wall even though the picture does not show
        // it.
        QTest::mouseClick(w.MazeMapImage, Qt::LeftButton, {}, QPoint(23 * 30 + 5, 5));
        QCOMPARE(w.Maze.MazeCells(23, 0), CellWall);
    }

    void layoutAtDesignedSize_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"Maze", "Settings", "Textures", "Wall tiles", "Pathway tiles", "About"})
            QTest::newRow(page) << QString(page);
    }

    void layoutAtDesignedSize()
    {
        QFETCH(QString, page);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // The window opens with its pages at the designed client size.
        QCOMPARE(w.MazeTabSheet->size(), QSize(626, 416));
        QWidget *sheet = nullptr;
        if (page == "Maze") {
            sheet = w.MazeTabSheet;
        } else if (page == "Settings") {
            sheet = w.SettingsTabSheet;
        } else if (page == "About") {
            sheet = w.AboutTabSheet;
        } else {
            // The wall and pathway pages are nested in the textures page, so the textures page is
            // made current before the inner tab is chosen.
            w.MazePageControl->setCurrentWidget(w.TexturesTabSheet);
            sheet = page == "Wall tiles" ? w.WallTabSheet : page == "Pathway tiles" ? w.PathwayTabSheet
                                                                                    : w.TexturesTabSheet;
            if (sheet != w.TexturesTabSheet)
                w.PageControl1->setCurrentWidget(sheet);
        }
        // A QTabWidget holds its pages in a stack whose parent is the tab widget, so only sheets
        // two levels below MazePageControl are set current on it; the inner tile pages fail this
        // test and are skipped.
        if (sheet->parentWidget() && sheet->parentWidget()->parentWidget() == w.MazePageControl)
            w.MazePageControl->setCurrentWidget(sheet);
        QTest::qWait(20);
        QVERIFY(sheet->isVisible());
        // Controls anchored to the bottom stand where they were designed to at this size.
        QCOMPARE(w.MovementSpeedLabel->pos(), QPoint(112, 93));
        QCOMPARE(w.AnimationSpeedTrackBar->pos(), QPoint(8, 157));
        QCOMPARE(w.TexturesOKButton->pos(), QPoint(136, 284));

        QList<QWidget *> controls;
        // Only direct visible children count, so controls nested inside a group are judged by
        // their group's box.
        for (QWidget *child : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                controls << child;
        }
        QVERIFY(!controls.isEmpty());
        QStringList faults;
        // Each pair is compared once, since j starts past i; any control also has to lie wholly
        // inside the page.
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QWidget *a = controls[i];
            if (!sheet->rect().contains(a->geometry()))
                faults << QString("%1 %2 leaves the page %3")
                              .arg(Name(a), QDebug::toString(a->geometry()), QDebug::toString(sheet->rect()));
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QWidget *b = controls[j];
                if (a->geometry().intersects(b->geometry()))
                    faults << QString("%1 %2 overlaps %3 %4")
                                  .arg(Name(a), QDebug::toString(a->geometry()), Name(b),
                                       QDebug::toString(b->geometry()));
            }
            const auto *label = qobject_cast<const QLabel *>(a);
            // A label with text or any button counts as carrying text; narrower than its size hint
            // means the text would be cut off.
            const bool hasText = (label && !label->text().isEmpty()) || qobject_cast<const QAbstractButton *>(a);
            if (hasText && a->width() < a->sizeHint().width())
                faults << QString("%1 is %2 wide, its text needs %3")
                              .arg(Name(a))
                              .arg(a->width())
                              .arg(a->sizeHint().width());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // Voice control finds a control by the words on it: its name is its caption.
    void captionedControlsAreNamedByTheirCaptions()
    {
        ShownWindow shown;
        QStringList faults;
        // Every widget in the window is checked; those with no button or label caption are
        // skipped.
        for (const QWidget *control : shown.window.findChildren<QWidget *>()) {
            QString caption;
            if (const auto *button = qobject_cast<const QAbstractButton *>(control))
                caption = button->text();
            else if (const auto *label = qobject_cast<const QLabel *>(control))
                caption = label->text();
            if (caption.isEmpty())
                continue;
            // queryAccessibleInterface takes a non-const object, hence the const_cast.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
            const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
            // Ampersands marking keyboard shortcuts are removed before comparing, so a caption
            // "&OK" must be named "OK".
            if (name != QString(caption).remove('&'))
                faults << QString("%1 is named \"%2\", its caption is \"%3\"").arg(Name(control), name, caption);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        QCOMPARE(shown.window.TexturesOKButton->accessibleDescription(),
                 QString("Applies the chosen textures to the maze"));
    }

    void tilesSayWhichTextureTheyAre_data()
    {
        QTest::addColumn<bool>("wall");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        QTest::newRow("first wall") << true << 1 << "Wall texture 1: road";
        QTest::newRow("water") << true << 9 << "Wall texture 9: water";
        QTest::newRow("desert") << false << 2 << "Pathway texture 2: desert";
        QTest::newRow("a numbered grassland") << false << 3 << "Pathway texture 3: grassland 2";
    }

    void tilesSayWhichTextureTheyAre()
    {
        QFETCH(bool, wall);
        QFETCH(int, n);
        ShownWindow shown;
        // n counts from 1, the tile list from 0.
        ClickableImage *tile = (wall ? shown.window.WallImages : shown.window.PathwayImages)[n - 1];
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(tile);
        QVERIFY(accessible);
        QTEST(accessible->text(QAccessible::Name), "name");
        // Each tile must present itself as a button that can be selected.
        QCOMPARE(accessible->role(), QAccessible::Button);
        QVERIFY(accessible->state().selectable);
    }

    // The tile in use is the selected one; the previews name what they show.
    void theTileInUseIsSelected()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // Lists the 1-based numbers of the tiles the accessibility layer reports as selected.
        const auto selected = [](const QList<ClickableImage *> &tiles) {
            QList<int> chosen;
            for (int n = 1; n <= tiles.size(); ++n) {
                if (QAccessible::queryAccessibleInterface(tiles[n - 1])->state().selected)
                    chosen << n;
            }
            return chosen;
        };
        const auto name = [](QWidget *preview) {
            return QAccessible::queryAccessibleInterface(preview)->text(QAccessible::Name);
        };
        QCOMPARE(selected(w.WallImages), QList<int>{1});
        QCOMPARE(selected(w.PathwayImages), QList<int>{1});
        QCOMPARE(name(w.ChosenWallImage), QString("Wall texture: road"));
        QCOMPARE(name(w.ChosenPathwayImage), QString("Pathway texture: grassland 1"));

        w.MenuTextureSettings->trigger();
        w.PageControl1->setCurrentWidget(w.WallTabSheet);
        QTest::mouseClick(w.WallImages[8], Qt::LeftButton);
        // Picking a tile changes the preview's name at once but the selected tile only after OK.
        QCOMPARE(selected(w.WallImages), QList<int>{1}); // picked, not in use yet
        QCOMPARE(name(w.ChosenWallImage), QString("Wall texture: water"));

        QTest::mouseClick(w.TexturesOKButton, Qt::LeftButton);
        QCOMPARE(selected(w.WallImages), QList<int>{9});
        QCOMPARE(selected(w.PathwayImages), QList<int>{1});
    }

    void slidersNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::newRow("movement speed") << "MovementSpeedTrackBar";
        QTest::newRow("animation speed") << "AnimationSpeedTrackBar";
    }

    void slidersNamedByTheirLabels()
    {
        QFETCH(QString, slider);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // The slider is found by its object name; each row names a slider that must exist.
        auto *control = w.findChild<QSlider *>(slider);
        QVERIFY(control);
        const QLabel *caption = nullptr;
        // The caption is the label whose buddy is the slider; the slider's accessible name must
        // equal that label's text both as a widget property and through its accessibility
        // interface.
        for (const QLabel *label : w.SettingsTabSheet->findChildren<QLabel *>()) {
            if (label->buddy() == control)
                caption = label;
        }
        QVERIFY2(caption, "no label names the slider");
        QCOMPARE(control->accessibleName(), caption->text());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), caption->text());
    }
};

// A full application object is created, since these tests show real widgets.
QTEST_MAIN(SettingsPagesTest)
#include "SettingsPagesTest.moc"
