// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeText.h"
#include "WindowSupport.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>

#include <optional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// One way through: start (1,1), destination (5,3).
const QStringList Corridor = {
    "#######",
    "#.#...#",
    "#.#.#.#",
    "#...#.#",
    "#######",
};
// Cell coordinates, column first; the pixel position is 30 times these.
const QPoint CorridorStart(1, 1);
const QPoint CorridorGoal(5, 3);
// The cells in the order the runner walks them: 11 cells, so the reported path length is 10.
const QString CorridorRoute = "(1,1) (1,2) (1,3) (2,3) (3,3) (3,2) (3,1) (4,1) (5,1) (5,2) (5,3)";

const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);

// Writes a maze file: "width,height," then one line per row, with "1," for a wall and "0," for any
// other cell, each line ending in CRLF. For example {".#"} gives "2,1,\r\n0,1,\r\n".
QByteArray MazeFile(const QStringList &rows)
{
    QByteArray text = QByteArray::number(rows.first().size()) + ',' + QByteArray::number(rows.size()) + ",\r\n";
    for (const QString &row : rows) {
        for (const QChar c : row)
            text += c == '#' ? "1," : "0,";
        text += "\r\n";
    }
    return text;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // An unreadable file yields a marker text, so a comparison with the expected contents fails
    // and shows that marker.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList Entries(const QString &folder)
{
    // Hidden entries are listed too, so a leftover temporary file is seen; sorting by name keeps
    // the comparisons stable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Accept: as the dialog's own button does it. Force: accepted past the dialog's checks, as
// when the file vanishes or changes between the choice and the reading. Cancel: closed.
enum class Pick { Accept, Force, Cancel };

// Handles the next QFileDialog as the pick says, triggers the command, and returns the flag from
// WhenModal that the tests check to see that the dialog came and was handled.
bool ThroughDialog(QAction *command, const QString &path, Pick pick)
{
    auto seen = WhenModal<QFileDialog>([path, pick](QFileDialog *dialog) {
        if (pick == Pick::Cancel) {
            dialog->reject();
            return;
        }
        // As a user does it: go to the folder, type the name. (selectFile() leaves a name
        // that is not there yet out of a save dialog whose name field has the focus.)
        const QFileInfo file(path);
        // If the folder does not exist, the full path goes into the name field instead, as the
        // dialog cannot be taken there.
        const bool folderThere = file.absoluteDir().exists();
        if (folderThere)
            dialog->setDirectory(file.absolutePath());
        // The name field of Qt's own file dialog; without it the dialog is rejected, so the test
        // fails instead of waiting.
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        if (!name) {
            dialog->reject();
            return;
        }
        name->setText(folderThere ? file.fileName() : file.absoluteFilePath());
        // Through QDialog: QFileDialog hides both, though they stay what its buttons call.
        QDialog *asDialog = dialog;
        // Accept runs the dialog's own accept checks; Force ends it with Accepted directly, so a
        // name those checks would refuse still comes back as the choice.
        if (pick == Pick::Accept)
            asDialog->accept();
        else
            asDialog->done(QDialog::Accepted);
    });
    // A dialog that refuses the name fails the test instead of hanging it.
    QObject whileOpen;
    QTimer::singleShot(5000, &whileOpen, [] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    // The flag is read as soon as the command returns.
    command->trigger();
    return *seen;
}

// Opens a maze file through the File dialog with the given pick; Accept by default.
bool Open(ShownWindow &shown, const QString &path, Pick pick = Pick::Accept)
{
    return ThroughDialog(shown.window.MenuOpen, path, pick);
}

// Saves through the File dialog with the given pick; Accept by default.
bool Save(ShownWindow &shown, const QString &path, Pick pick = Pick::Accept)
{
    return ThroughDialog(shown.window.MenuSave, path, pick);
}

QPoint RunnerAt(const TWendmarkMainForm &window)
{
    // The runner's position in pixels, not in cells: at a cell's corner it equals the cell times
    // 30.
    return {window.Runner.RunnerX, window.Runner.RunnerY};
}

// Closes the window at the first pause of a load or save: the work's progress dialog is its
// child from the moment the work starts, though it may never show.
class CloseDuringFileWork : public QObject {
public:
    // Watches the window from construction onwards and removes itself once it has closed the
    // window, so it closes it only once.
    explicit CloseDuringFileWork(QWidget *window) : window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A child being added is not yet what it will be; look once it is made.
        if (event->type() == QEvent::ChildAdded) {
            // Deferred to the event loop, because a child that has only just been added may not
            // yet have its type or object name.
            QTimer::singleShot(0, this, [this] {
                if (window_->findChild<QProgressDialog *>("MazeFileProgress")) {
                    window_->removeEventFilter(this);
                    // Closes the window while the load or save is still working, as the close
                    // button would.
                    window_->close();
                }
            });
        }
        // Only observes, and never swallows the event.
        return false;
    }

private:
    QWidget *window_;
};

#ifdef Q_OS_LINUX
// Makes every write past `bytes` into a regular file fail, the way a full disk does; root
// cannot be kept out of a file otherwise.
class FileSizeLimit {
public:
    // Saves the current soft file-size limit and the SIGXFSZ handler, then ignores SIGXFSZ so a
    // write past the limit fails with an error instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the old limit and signal handler, so later tests and their temporary files are not
    // capped.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};
#endif

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Closing a window in one test must not end the test program.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // What the constructor gives, before anything shows the window.
    void constructedAsEmptyMazeInEditor()
    {
        // Messages can be recorded only once the window exists; until then one would come
        // as a modal box, blocking the constructor in exec(). The box is noted and closed,
        // so the test fails instead of hanging.
        QStringList modals;
        // Polls every 10 ms for a modal dialog while the window is being built and while queued
        // events are processed.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&modals] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const auto *box = qobject_cast<QMessageBox *>(dialog);
            // A message box is noted by its text, any other dialog by its class name, so the
            // failure shows what appeared.
            modals << (box ? box->text() : QString(dialog->metaObject()->className()));
            dialog->reject();
        });
        watch.start(10);
        // Built but never shown.
        TWendmarkMainForm w;
        RecordingMessages messages;
        // From here on the window's messages go to the recorder and not to modal boxes.
        w.SetUserMessages(&messages);
        // Anything the constructor left queued comes now.
        QCoreApplication::processEvents();
        watch.stop();

        QVERIFY2(modals.isEmpty(), qPrintable(modals.join("; ")));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(messages.shown.empty());
        QCOMPARE(messages.terminateRequests, 0);
        // The constructor must show no top-level window of any kind.
        for (const QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), top->metaObject()->className());
        QCOMPARE(w.ClickMode(), ModeMapEditor);
        QCOMPARE(w.MazePageControl->currentWidget(), w.MazeTabSheet);
        // With no file loaded, the maze is 32 × 32 and entirely open.
        QCOMPARE(w.Maze.MazeSizeX, 32);
        QCOMPARE(w.Maze.MazeSizeY, 32);
        QCOMPARE(RowsOfMaze(w.Maze), QStringList(32, QString(32, '.')));
        // The displayed picture is the composed maze itself, with no sprite drawn over it.
        QCOMPARE(w.Picture.Displayed(), w.Picture.MazeBitmap);
        // WrongCell returns an empty string when every cell of the picture matches the grid.
        QCOMPARE(WrongCell(w.Picture.MazeBitmap, w.Maze), QString());
        QVERIFY(!w.AnimationTimer->isActive());
        QVERIFY(!w.AboutTimer->isActive());
        QVERIFY(w.MenuMapEditor->isChecked());
        QVERIFY(!w.MenuWendmark->isChecked());
        QCOMPARE(w.MazeMapImage->cursor().shape(), Qt::PointingHandCursor);
    }

    void startsAsEmptyMazeInEditor()
    {
        ShownWindow shown;
        const TWendmarkMainForm &w = shown.window;
        QCOMPARE(w.ClickMode(), ModeMapEditor);
        QCOMPARE(w.MazePageControl->currentWidget(), w.MazeTabSheet);
        QCOMPARE(w.Maze.MazeSizeX, 32);
        QCOMPARE(w.Maze.MazeSizeY, 32);
        QCOMPARE(RowsOfMaze(w.Maze), QStringList(32, QString(32, '.')));
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze), QString());
        QCOMPARE(WrongCell(WidgetPicture(w.MazeMapImage), w.Maze), QString());
        QVERIFY(!w.AnimationTimer->isActive());
        QVERIFY(!w.AboutTimer->isActive());
        QVERIFY(w.MenuMapEditor->isChecked());
        QVERIFY(!w.MenuWendmark->isChecked());
        QCOMPARE(w.MazeMapImage->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(shown.messages.shown.empty());
    }

    void editorClicksToggleCells_data()
    {
        QTest::addColumn<QList<QPoint>>("pixels");
        QTest::addColumn<QStringList>("rows");
        // The centre of cell (3,2): 3·30 + 15 = 105 and 2·30 + 15 = 75, since cells are 30 pixels
        // wide.
        QTest::newRow("a click walls a cell") << QList<QPoint>{{3 * 30 + 15, 2 * 30 + 15}}
                                              << QStringList{".....", ".....", "...#.", "....."};
        // The second click lands on another pixel of the same cell, (91,88), and toggles it back
        // to open.
        QTest::newRow("a second click clears it")
            << QList<QPoint>{{3 * 30 + 15, 2 * 30 + 15}, {3 * 30 + 1, 2 * 30 + 28}}
            << QStringList{".....", ".....", ".....", "....."};
        // (0,0) itself would be taken as "the widget's centre" by QTest.
        QTest::newRow("corner pixels belong to their cell")
            << QList<QPoint>{{1, 0}, {29, 29}, {30, 59}, {149, 119}}
            << QStringList{".....", ".#...", ".....", "....#"};
    }

    void editorClicksToggleCells()
    {
        QFETCH(QList<QPoint>, pixels);
        QFETCH(QStringList, rows);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // Clicks toggle one after another: in the corner row, (1,0) and (29,29) both fall in cell
        // (0,0) and cancel out, while (30,59) walls cell (1,1) and (149,119) walls cell (4,3).
        for (const QPoint &pixel : pixels)
            QTest::mouseClick(w.MazeMapImage, Qt::LeftButton, {}, pixel);

        // Only the top-left block the size of the expected rows is compared here; the next check
        // requires the rows below it to be all open.
        QStringList corner;
        for (const QString &row : RowsOfMaze(w.Maze).mid(0, rows.size()))
            corner << row.left(rows.first().size());
        QCOMPARE(corner, rows);
        QCOMPARE(RowsOfMaze(w.Maze).mid(rows.size()), QStringList(32 - rows.size(), QString(32, '.')));
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze), QString());
        QCOMPARE(WrongCell(WidgetPicture(w.MazeMapImage), w.Maze), QString());
        QCOMPARE(w.ClickMode(), ModeMapEditor);
        QVERIFY(shown.messages.shown.empty());
    }

    // On a scaled screen a press can fall between picture pixels; it belongs to the pixel
    // it is in, not the nearest one.
    void fractionalPressesStayInTheirCell_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPoint>("cell");
        // 29.6 rounded down stays in column 0, where rounding to nearest would give 30, column 1.
        // Likewise 59.5 stays in row 1, and (60,30) lies exactly on the edge of cell (2,1).
        QTest::newRow("just left of the second column") << QPointF(29.6, 10.2) << QPoint(0, 0);
        QTest::newRow("just above the second row") << QPointF(40.0, 59.5) << QPoint(1, 1);
        QTest::newRow("on the border") << QPointF(60.0, 30.0) << QPoint(2, 1);
    }

    void fractionalPressesStayInTheirCell()
    {
        QFETCH(QPointF, position);
        QFETCH(QPoint, cell);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // A raw press event, because it can carry a fractional position, which QTest::mouseClick's
        // integer points cannot.
        QMouseEvent press(QEvent::MouseButtonPress, position, w.MazeMapImage->mapToGlobal(position), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.MazeMapImage, &press);
        QCOMPARE(w.Maze.MazeCells(cell.x(), cell.y()), CellWall);
    }

    void searchCycleWalksToArrival()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        // Fast ticks, so the real timer walks the runner within the test's patience.
        w.AnimationSpeedTrackBar->setValue(99);

        w.MenuWendmark->trigger();
        QCOMPARE(w.ClickMode(), ModeAwaitStart);
        // Entering the mode asks for the start and nothing else.
        QCOMPARE(shown.Messages(), QStringList{StartPrompt});

        const QImage beforeStart = w.Picture.Displayed();
        shown.Click(CorridorStart);
        QCOMPARE(w.ClickMode(), ModeAwaitGoal);
        QCOMPARE(w.Search.StartX, 1);
        QCOMPARE(w.Search.StartY, 1);
        QCOMPARE(shown.Messages(), (QStringList{StartPrompt, GoalPrompt}));
        QImage withRunner = beforeStart.copy();
        // The runner's strip is 36 pixels tall against 30-pixel cells, so frame 0 stands 6 pixels
        // higher than the corner of cell (1,1): at (30, 24).
        DrawFrame(w.Strips.RunnerStrip, withRunner, 30, 30 - 6, 0);
        QCOMPARE(w.Picture.Displayed(), withRunner);
        // The widget must show the same pixels over the 7 × 5 maze, which is 210 × 150 pixels.
        QCOMPARE(WidgetPicture(w.MazeMapImage).copy(0, 0, 210, 150), withRunner.copy(0, 0, 210, 150));

        QList<QPoint> cellsWalked;
        // On each tick, notes the cell nearest the runner by adding half a cell before dividing.
        // For example, a RunnerX of 44 gives (44 + 15) / 30 = 1. A cell is noted only when it
        // differs from the last one noted.
        connect(w.AnimationTimer, &QTimer::timeout, this, [&] {
            const QPoint cell((w.Runner.RunnerX + CellSize / 2) / CellSize, (w.Runner.RunnerY + CellSize / 2) / CellSize);
            if (cellsWalked.isEmpty() || cellsWalked.last() != cell)
                cellsWalked << cell;
        });
        shown.Click(CorridorGoal);
        QCOMPARE(w.ClickMode(), ModeRunning);
        QCOMPARE(w.MazeMapImage->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(shown.Messages(),
                 (QStringList{StartPrompt, GoalPrompt, "The path length to the destination = 10"}));
        QCOMPARE(shown.Route(), CorridorRoute);
        QVERIFY(w.AnimationTimer->isActive());
        // At speed 99 the timer fires every millisecond.
        QCOMPARE(w.AnimationTimer->interval(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(w.Runner.Arrived == 1, 10000);
        QVERIFY(w.Picture.PathDrawn);
        // The timer keeps running after arrival, for the runner's spin on the destination.
        QVERIFY(w.AnimationTimer->isActive()); // it spins on the destination
        QString walked;
        for (const QPoint &cell : cellsWalked)
            walked += QString("(%1,%2) ").arg(cell.x()).arg(cell.y());
        QCOMPARE(walked.trimmed(), CorridorRoute);
        // The runner must be within one movement step of the destination's corner, (5,3)·30 =
        // (150,90).
        QVERIFY(std::abs(w.Runner.RunnerX - 150) < w.Runner.MovementSpeed);
        QVERIFY(std::abs(w.Runner.RunnerY - 90) < w.Runner.MovementSpeed);

        // The route in red through every cell centre; the destination has sprites on it.
        const QImage screen = WidgetPicture(w.MazeMapImage);
        // PathLength counts steps, so i runs through PathLength inclusive, covering every cell of
        // the route.
        for (int i = 0; i <= w.Path.PathLength; ++i) {
            const QPoint centre(w.Path.PathX[i] * 30 + 15, w.Path.PathY[i] * 30 + 15);
            QCOMPARE(w.Picture.MazeBitmap.pixel(centre), Red);
            // The destination's centre is left out of the displayed picture and the screen,
            // because sprites stand there; the composed bitmap alone is checked at that cell.
            if (i < w.Path.PathLength) {
                QCOMPARE(w.Picture.Displayed().pixel(centre), Red);
                QCOMPARE(screen.pixel(centre), Red);
            }
        }
        // Two inner walls and the border corner, all of which must stay out of the red route.
        for (const QPoint wall : {QPoint(2, 1), QPoint(4, 2), QPoint(0, 0)}) // off the route
            QVERIFY(w.Picture.MazeBitmap.pixel(wall * 30 + QPoint(15, 15)) != Red);
        // Three messages in all: the two prompts and the result, with nothing more.
        QCOMPARE(shown.messages.shown.size(), std::size_t(3));
    }

    // No route, or a route of one cell: the runner still starts, arrives on the first tick
    // without moving, and the start dot is drawn.
    void singleCellRoutesArriveAtOnce_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<QString>("result");
        QTest::newRow("unreachable destination") << QStringList{"..#..", "..#..", "..#.."} << QPoint(0, 0)
                                                 << QPoint(4, 2) << "The path to the destination does not exist.";
        QTest::newRow("start is the destination") << QStringList{"...", "...", "..."} << QPoint(1, 2) << QPoint(1, 2)
                                                  << "The path length to the destination = 0";
    }

    void singleCellRoutesArriveAtOnce()
    {
        QFETCH(QStringList, maze);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        QFETCH(QString, result);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(maze);
        shown.Run(start, goal);
        QCOMPARE(shown.Messages(), (QStringList{StartPrompt, GoalPrompt, result}));
        QCOMPARE(w.ClickMode(), ModeRunning);
        QVERIFY(w.AnimationTimer->isActive());
        QCOMPARE(shown.Route(), QString("(%1,%2)").arg(start.x()).arg(start.y()));
        // Calls the timer's slot once directly, so no waiting on the real timer is needed.
        w.AnimationTimerTimer();
        QCOMPARE(w.Runner.Arrived, 1);
        // The runner has not moved from the start cell's corner in pixels.
        QCOMPARE(RunnerAt(w), start * 30);
        QVERIFY(w.Picture.PathDrawn);
        QCOMPARE(w.Picture.MazeBitmap.pixel(start * 30 + QPoint(15, 15)), Red); // the start marker
    }

    void ignoredClicks_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QPoint>("pixel");
        // (70,10) is cell (2,0), a wall in "..#"; (95,5) lies in column 3, beyond the three-column
        // maze; (5,65) lies in row 2, below its two rows.
        QTest::newRow("wall as start") << "start" << QPoint(2 * 30 + 10, 10);
        QTest::newRow("right of the maze as start") << "start" << QPoint(3 * 30 + 5, 5);
        QTest::newRow("below the maze as start") << "start" << QPoint(5, 2 * 30 + 5);
        QTest::newRow("wall as destination") << "goal" << QPoint(2 * 30 + 10, 30 + 10);
        QTest::newRow("right of the maze as destination") << "goal" << QPoint(3 * 30 + 5, 30 + 5);
        QTest::newRow("outside the maze in the editor") << "editor" << QPoint(3 * 30 + 5, 2 * 30 + 5);
    }

    void ignoredClicks()
    {
        QFETCH(QString, mode);
        QFETCH(QPoint, pixel);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        const QStringList rows = {"..#", "..#"};
        shown.Load(rows);
        if (mode != "editor")
            w.MenuWendmark->trigger();
        if (mode == "goal")
            shown.Click({0, 1});
        const std::int32_t modeBefore = w.ClickMode();
        const QStringList messagesBefore = shown.Messages();
        const QImage pictureBefore = w.Picture.Displayed();
        const PathSearch searchBefore = w.Search;

        QTest::mouseClick(w.MazeMapImage, Qt::LeftButton, {}, pixel);
        // The same click again, called straight into the handler with 2000 pixels added, well
        // outside any maze; it too must change nothing.
        w.MazeMapImageMouseDown(Qt::LeftButton, {}, pixel.x() + 2000, pixel.y() + 2000);

        QCOMPARE(w.ClickMode(), modeBefore);
        QCOMPARE(shown.Messages(), messagesBefore);
        QCOMPARE(w.Picture.Displayed(), pictureBefore);
        QCOMPARE(RowsOfMaze(w.Maze), rows);
        QCOMPARE(w.Search.StartX, searchBefore.StartX);
        QCOMPARE(w.Search.StartY, searchBefore.StartY);
        QVERIFY(!w.AnimationTimer->isActive());
    }

    void clicksWhileRunningChangeNothing()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        shown.Run(CorridorStart, CorridorGoal);
        const QStringList messages = shown.Messages();
        const QImage composed = w.Picture.MazeBitmap;

        // A wall, the border, the start and the destination: none may restart, edit or move the
        // search while it runs.
        for (const QPoint cell : {QPoint(3, 1), QPoint(0, 0), CorridorStart, CorridorGoal})
            shown.Click(cell);

        QCOMPARE(w.ClickMode(), ModeRunning);
        QCOMPARE(shown.Messages(), messages);
        QCOMPARE(RowsOfMaze(w.Maze), Corridor);
        QCOMPARE(w.Picture.MazeBitmap, composed);
        QCOMPARE(shown.Route(), CorridorRoute);
        QCOMPARE(QPoint(w.Search.GoalX, w.Search.GoalY), CorridorGoal);
        QVERIFY(w.AnimationTimer->isActive());
    }

    void modeMenusLeaveTheRun_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("addedMessages");
        QTest::addColumn<QStringList>("rows");
        // Wendmark asks for a new start; the map editor keeps the maze as it is; New clears the
        // maze and keeps its 7 × 5 size.
        QTest::newRow("Wendmark") << "Wendmark" << int(ModeAwaitStart) << QStringList{StartPrompt} << Corridor;
        QTest::newRow("Map editor") << "Map editor" << int(ModeMapEditor) << QStringList{} << Corridor;
        QTest::newRow("New") << "New" << int(ModeMapEditor) << QStringList{} << QStringList(5, ".......");
    }

    void modeMenusLeaveTheRun()
    {
        QFETCH(QString, command);
        QFETCH(int, mode);
        QFETCH(QStringList, addedMessages);
        QFETCH(QStringList, rows);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        w.AnimationSpeedTrackBar->setValue(99);
        shown.Run(CorridorStart, CorridorGoal);
        QTRY_VERIFY_WITH_TIMEOUT(w.Runner.Arrived == 1, 10000);
        w.MenuProgramSettings->trigger();
        const QStringList messages = shown.Messages() + addedMessages;

        QAction *action = command == "Wendmark" ? w.MenuWendmark : command == "New" ? w.MenuNew : w.MenuMapEditor;
        action->trigger();

        QCOMPARE(w.ClickMode(), mode);
        QVERIFY(!w.AnimationTimer->isActive());
        QCOMPARE(w.MazePageControl->currentWidget(), w.MazeTabSheet);
        QCOMPARE(w.Picture.Displayed(), w.Picture.MazeBitmap); // no sprites left
        // The widget and the bitmap can differ in size, so only the part both cover is compared.
        QCOMPARE(WidgetPicture(w.MazeMapImage).copy(w.Picture.MazeBitmap.rect() & w.MazeMapImage->rect()),
                 w.Picture.MazeBitmap.copy(w.MazeMapImage->rect()));
        QCOMPARE(w.MazeMapImage->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(shown.Messages(), messages);
        QCOMPARE(RowsOfMaze(w.Maze), rows);
        if (command == "Wendmark")
            QVERIFY(!w.Picture.PathDrawn);
        // The runner must stay where it stopped: no tick may move it during the wait.
        const QPoint stopped = RunnerAt(w);
        QTest::qWait(50);
        QCOMPARE(RunnerAt(w), stopped);
    }

    void checkMarkFollowsMode_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("mode");
        QTest::newRow("at start-up") << QStringList{} << int(ModeMapEditor);
        QTest::newRow("Wendmark") << QStringList{"Wendmark"} << int(ModeAwaitStart);
        QTest::newRow("Wendmark twice") << QStringList{"Wendmark", "Wendmark"} << int(ModeAwaitStart);
        QTest::newRow("Map editor again") << QStringList{"Wendmark", "Map editor"} << int(ModeMapEditor);
        QTest::newRow("Map editor twice") << QStringList{"Map editor", "Map editor"} << int(ModeMapEditor);
        QTest::newRow("start chosen") << QStringList{"Wendmark", "start"} << int(ModeAwaitGoal);
        QTest::newRow("running") << QStringList{"Wendmark", "start", "goal"} << int(ModeRunning);
        QTest::newRow("running, then New") << QStringList{"Wendmark", "start", "goal", "New"} << int(ModeMapEditor);
        // Opening a file goes straight to waiting for a start.
        QTest::newRow("opened a maze") << QStringList{"Open"} << int(ModeAwaitStart);
        QTest::newRow("opened a maze, then New") << QStringList{"Open", "New"} << int(ModeMapEditor);
    }

    void checkMarkFollowsMode()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, mode);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The file that the "Open" steps load.
        QVERIFY(WriteFile(folder.filePath("maze.txt"), MazeFile(Corridor)));
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        for (const QString &step : steps) {
            if (step == "Wendmark")
                w.MenuWendmark->trigger();
            else if (step == "Map editor")
                w.MenuMapEditor->trigger();
            else if (step == "New")
                w.MenuNew->trigger();
            else if (step == "Open")
                QVERIFY(Open(shown, folder.filePath("maze.txt")));
            else
                shown.Click(step == "start" ? CorridorStart : CorridorGoal);
        }
        QCOMPARE(w.ClickMode(), mode);
        QCOMPARE(w.MenuMapEditor->isChecked(), mode == ModeMapEditor);
        // Exactly one of the two items is checked: Wendmark in every mode except the map editor.
        QCOMPARE(w.MenuWendmark->isChecked(), mode != ModeMapEditor);
    }

    void openLoadsMazeAndAwaitsStart()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A 10 × 12 maze, larger than the corridor, with walls at two corners and four in row 5.
        QStringList rows(12, "..........");
        rows[0] = "#.........";
        rows[5] = "...####...";
        rows[11] = ".........#";
        QVERIFY(WriteFile(folder.filePath("ten.txt"), MazeFile(rows)));
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        shown.Run(CorridorStart, CorridorGoal);
        w.MenuProgramSettings->trigger();
        // Cleared, so that only what the Open brings is compared below.
        shown.messages.shown.clear();

        QVERIFY(Open(shown, folder.filePath("ten.txt")));

        QCOMPARE(RowsOfMaze(w.Maze), rows);
        QCOMPARE(w.ClickMode(), ModeAwaitStart);
        QCOMPARE(shown.Messages(), QStringList{StartPrompt});
        QVERIFY(!w.AnimationTimer->isActive());
        QVERIFY(w.MenuWendmark->isChecked());
        QCOMPARE(w.MazePageControl->currentWidget(), w.MazeTabSheet);
        QCOMPARE(w.MazeMapImage->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(w.Picture.Displayed(), w.Picture.MazeBitmap);
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze), QString());
        QCOMPARE(WrongCell(WidgetPicture(w.MazeMapImage), w.Maze), QString());
        // x = 305 lies in column 10, beyond the ten columns, and must be white: nothing of the
        // former picture may remain there.
        QCOMPARE(w.Picture.Displayed().pixel(10 * 30 + 5, 5), White);
        QCOMPARE(w.Picture.Displayed().pixel(5, 12 * 30 + 5), White);

        // The loaded maze is searched, not the old one.
        shown.Click({0, 6});
        // Row 6 is open from end to end, so the nine steps from (0,6) to (9,6) give a length of 9.
        shown.Click({9, 6});
        QCOMPARE(shown.Messages().last(), QString("The path length to the destination = 9"));
    }

    void newKeepsLoadedSize()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList rows(12, "#.#.#.#.#.");
        QVERIFY(WriteFile(folder.filePath("ten.txt"), MazeFile(rows)));
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        QVERIFY(Open(shown, folder.filePath("ten.txt")));
        QCOMPARE(RowsOfMaze(w.Maze), rows);

        w.MenuNew->trigger();

        // New keeps the loaded 10 × 12 size instead of going back to 32 × 32.
        QCOMPARE(w.Maze.MazeSizeX, 10);
        QCOMPARE(w.Maze.MazeSizeY, 12);
        QCOMPARE(RowsOfMaze(w.Maze), QStringList(12, ".........."));
        QCOMPARE(w.ClickMode(), ModeMapEditor);
        QVERIFY(w.MenuMapEditor->isChecked());
        QCOMPARE(WrongCell(WidgetPicture(w.MazeMapImage), w.Maze), QString());
        QCOMPARE(w.Picture.Displayed().pixel(10 * 30 + 5, 5), White);
        QCOMPARE(w.Picture.Displayed().pixel(5, 12 * 30 + 5), White);
    }

    void openWithWrongRowCountWhileWalking()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The header promises three rows, but only two follow.
        QVERIFY(WriteFile(folder.filePath("short.txt"), "3,3,\r\n0,0,0,\r\n0,0,0,\r\n"));
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        shown.Run(CorridorStart, CorridorGoal);
        const QStringList messages = shown.Messages();
        const QImage composed = w.Picture.MazeBitmap;

        QVERIFY(Open(shown, folder.filePath("short.txt")));

        // The expected text is the core's own message, read as UTF-8.
        QCOMPARE(shown.Messages(), messages + QStringList{QString::fromUtf8(CorruptedRowCountMessage.data(),
                                                                              CorruptedRowCountMessage.size())});
        QCOMPARE(RowsOfMaze(w.Maze), Corridor);
        QCOMPARE(w.Picture.MazeBitmap, composed);
        // The runner is still drawn at the place where it stopped.
        QVERIFY(w.Picture.Displayed() != composed); // the runner is still shown where it stopped
        QCOMPARE(w.ClickMode(), ModeRunning);
        // The failed Open still stops the walk, though the maze and the mode stay as they were.
        QVERIFY(!w.AnimationTimer->isActive());
        const QPoint stopped = RunnerAt(w);
        QTest::qWait(250);
        QCOMPARE(RunnerAt(w), stopped);
    }

    void openThatLoadsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cancelled") << "cancelled";
        QTest::newRow("file gone") << "file gone";
        QTest::newRow("a folder") << "a folder";
#ifdef Q_OS_LINUX
        QTest::newRow("a named pipe") << "a named pipe";
        QTest::newRow("a device") << "a device";
#endif
    }

    void openThatLoadsNothing()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A folder named maze.txt, which the "a folder" row tries to open.
        QVERIFY(QDir(folder.path()).mkdir("maze.txt"));
        // The other rows use a name that does not exist; it is forced past the dialog, as when the
        // file vanishes after being chosen.
        QString path = folder.filePath(kind == "a folder" ? "maze.txt" : "gone.txt");
#ifdef Q_OS_LINUX
        if (kind == "a named pipe") {
            path = folder.filePath("pipe.txt");
            // A named pipe: opening it for reading would wait for a writer.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        if (kind == "a device")
            path = "/dev/zero";
#endif
        // Folders, pipes and devices are refused with a message. A cancel or a missing file
        // changes nothing at all, and the runner keeps walking.
        const bool refused = kind != "cancelled" && kind != "file gone";
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        shown.Run(CorridorStart, CorridorGoal);
        const QStringList messages = shown.Messages();
        const QImage composed = w.Picture.MazeBitmap;

        QVERIFY(Open(shown, path, kind == "cancelled" ? Pick::Cancel : Pick::Force));

        QCOMPARE(RowsOfMaze(w.Maze), Corridor);
        QCOMPARE(w.Picture.MazeBitmap, composed);
        QCOMPARE(w.ClickMode(), ModeRunning);
        if (refused) {
            QCOMPARE(shown.Messages().mid(0, messages.size()), messages);
            QCOMPARE(shown.Messages().size(), messages.size() + 1);
            // The message names the path with the platform's own separators.
            QCOMPARE(shown.Messages().last(), QString("Error: the maze file \"%1\" is not a regular file.")
                                                  .arg(QDir::toNativeSeparators(path)));
            QVERIFY(!w.AnimationTimer->isActive());
        } else {
            QCOMPARE(shown.Messages(), messages);
            QVERIFY(w.AnimationTimer->isActive());
        }
    }

    // Closing the window during a load cancels the load first: the maze stays as it was.
    void closingDuringALoadCancelsIt()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        MazeGrid large;
        // 4096 × 4096 cells make a file long enough for the load to pause and make its progress
        // dialog.
        large.ResizeMaze(4096, 4096);
        {
            QFile file(folder.filePath("large.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(WriteMazeText(large)));
        }
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        // The load's progress dialog is made as the reading starts: the close comes at its first pause.
        CloseDuringFileWork closer(&w);

        QVERIFY(Open(shown, folder.filePath("large.txt")));

        // The window is closed, the old maze stands, and the cancelled load says nothing.
        QVERIFY(!w.isVisible());
        QCOMPARE(RowsOfMaze(w.Maze), Corridor);
        QVERIFY(shown.messages.shown.empty());
        QVERIFY(!w.AnimationTimer->isActive());
    }

    void closingDuringFileWorkClosesTheWindow_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a load, the close button") << false << false;
        QTest::newRow("a load, Ctrl+Q") << false << true;
        QTest::newRow("a save, the close button") << true << false;
        QTest::newRow("a save, Ctrl+Q") << true << true;
    }

    // With the progress showing, the window's close button and Ctrl+Q still reach it: the work
    // is cancelled, then the window closes. Qt would drop the close of a window a modal dialog
    // blocks.
    void closingDuringFileWorkClosesTheWindow()
    {
        QFETCH(bool, save);
        QFETCH(bool, byKey);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        MazeGrid large;
        large.ResizeMaze(4096, 4096);
        // A save writes the large maze over a small file; a load reads the large file. Either way,
        // the old file must stay byte for byte.
        const QByteArray old = save ? MazeFile(Corridor) : QByteArray::fromStdString(WriteMazeText(large));
        QVERIFY(WriteFile(folder.filePath("maze.txt"), old));
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        if (save)
            w.Maze = large;
        // Qt's offscreen platform binds no key to quitting; X11 binds this one.
        w.MenuExit->setShortcut(Qt::CTRL | Qt::Key_Q);
        // At the work's first pause, the handler tries input on the window, then shows the
        // progress dialog and closes the window through it.
        AtFirstPauseOfWork closer(&w, [&w, byKey](QProgressDialog *progress) {
            // Meanwhile the window takes no input: neither a click on the maze nor a menu's key.
            QTest::mouseClick(w.MazeMapImage, Qt::LeftButton, {}, QPoint(45, 15));
            // Ctrl+N would start a new maze if it reached the window.
            QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
            // As after half a second.
            progress->show();
            progress->activateWindow();
            // Waits until the progress dialog is the active window, as it would be once shown.
            QTRY_COMPARE(QApplication::activeWindow(), progress);
            // Qt drops the close button's event to a window that a modal window blocks.
            QCOMPARE(QGuiApplication::modalWindow(), nullptr);
            // The key goes to the progress dialog, which must pass the quit on to the window.
            if (byKey)
                QTest::keyClick(progress, Qt::Key_Q, Qt::ControlModifier);
            else
                w.close();
        });

        if (save) {
            // Answers Yes when asked whether to replace the existing maze.txt.
            auto replace = WhenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            QVERIFY(Save(shown, folder.filePath("maze.txt")));
            QVERIFY(*replace);
        } else {
            QVERIFY(Open(shown, folder.filePath("maze.txt")));
        }

        QVERIFY(!w.isVisible());
        // The cancelled work leaves the file exactly as it was before.
        QCOMPARE(ReadFile(folder.filePath("maze.txt")), old);
        // No temporary file is left beside it.
        QCOMPARE(Entries(folder.path()), QStringList{"maze.txt"});
        if (!save)
            QCOMPARE(RowsOfMaze(w.Maze), Corridor);
        // Nothing is left to undo after the cancelled work.
        QVERIFY(!w.MenuUndo->isEnabled());
        QVERIFY(shown.messages.shown.empty());
    }

    // A refused file's message is shown once the load's progress dialog has gone: a box
    // beneath it could not be reached, and the window would stay stuck.
    void aRefusedFileSpeaksWithNoProgressOverIt()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The width is given as "two", so the first line cannot be read.
        QVERIFY(WriteFile(folder.filePath("bad.txt"), "3,two,\r\n0,0,0,\r\n"));
        // With false, as in realMessageBox, messages come as real modal boxes, which is what this
        // test waits for.
        ShownWindow shown(false);
        TWendmarkMainForm &w = shown.window;
        bool progressAround = true;
        QString text;
        auto answered = WhenModal<QMessageBox>([&](QMessageBox *box) {
            // Long enough for a progress dialog to have shown itself, had it been left.
            QTest::qWait(700);
            progressAround = w.findChild<QProgressDialog *>() != nullptr;
            text = box->text();
            box->accept();
        });
        QVERIFY(Open(shown, folder.filePath("bad.txt")));
        QVERIFY(*answered);
        QVERIFY(!progressAround);
        QVERIFY2(text.startsWith("Error: the maze file's first line"), qPrintable(text));
        // The refused load leaves the editor mode unchanged.
        QCOMPARE(w.ClickMode(), ModeMapEditor);
    }

    void saveWritesTxt_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // Only the last extension is replaced by .txt, and a name with no extension gains it.
        QTest::newRow("maze.dat becomes maze.txt") << "maze.dat" << "maze.txt";
        QTest::newRow("no extension") << "maze" << "maze.txt";
        QTest::newRow("last extension replaced") << "maze.old.dat" << "maze.old.txt";
        QTest::newRow("txt kept") << "maze.txt" << "maze.txt";
    }

    void saveWritesTxt()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({".#.", "#.."});
        w.MenuWendmark->trigger();
        const QStringList messages = shown.Messages();

        QVERIFY(Save(shown, folder.filePath(chosen)));

        QCOMPARE(Entries(folder.path()), QStringList{written});
        // The 3 × 2 maze as written: the size, then one line of "0," and "1," per row.
        QCOMPARE(ReadFile(folder.filePath(written)), QByteArray("3,2,\r\n0,1,0,\r\n1,0,0,\r\n"));
        QCOMPARE(shown.Messages(), messages);
        QCOMPARE(w.ClickMode(), ModeAwaitStart);
    }

    // One question, about the file that is written, whatever name was typed.
    void saveAsksOnceAboutTheFileWritten_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QByteArray>("maze_txt");
        // The one-row maze {".#"} as the file holds it.
        const QByteArray written("2,1,\r\n0,1,\r\n");
        QTest::newRow("another name, replaced") << "maze.txt" << "maze.dat" << int(QMessageBox::Yes) << 1 << written;
        QTest::newRow("another name, kept") << "maze.txt" << "maze.dat" << int(QMessageBox::No) << 1
                                            << QByteArray("old maze");
        QTest::newRow("the typed name, replaced") << "maze.txt" << "maze.txt" << int(QMessageBox::Yes) << 1 << written;
        QTest::newRow("the typed name, kept") << "maze.txt" << "maze.txt" << int(QMessageBox::No) << 1
                                              << QByteArray("old maze");
        // The typed maze.dat exists, but the file written is maze.txt, which does not; so no
        // question is asked, and maze.dat stays untouched.
        QTest::newRow("a typed file that is not written") << "maze.dat" << "maze.dat" << int(QMessageBox::No) << 0
                                                          << written;
        QTest::newRow("nothing to replace") << "" << "maze" << int(QMessageBox::No) << 0 << written;
    }

    void saveAsksOnceAboutTheFileWritten()
    {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (!existing.isEmpty())
            QVERIFY(WriteFile(folder.filePath(existing), "old maze"));
        ShownWindow shown;
        shown.Load({".#"});

        QStringList questions;
        QTimer answering;
        // Every 10 ms, answers any visible message box with the row's answer, noting its text and
        // checking that No is the default button.
        connect(&answering, &QTimer::timeout, this, [&questions, answer] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
                questions << box->text();
                QVERIFY(box->defaultButton() == box->button(QMessageBox::No));
                box->button(QMessageBox::StandardButton(answer))->click();
            }
        });
        answering.start(10);
        QVERIFY(Save(shown, folder.filePath(typed)));
        answering.stop();

        QTEST(int(questions.size()), "questions");
        for (const QString &question : std::as_const(questions))
            QCOMPARE(question, QDir::toNativeSeparators(folder.filePath("maze.txt"))
                                   + " already exists. Do you want to replace it?");
        QTEST(ReadFile(folder.filePath("maze.txt")), "maze_txt");
        if (existing == "maze.dat")
            QCOMPARE(ReadFile(folder.filePath("maze.dat")), QByteArray("old maze"));
        QVERIFY(shown.messages.shown.empty());
    }

    void failedSaveKeepsOldFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("target");
        // The typed maze.dat becomes maze.txt inside a folder that does not exist.
        QTest::newRow("folder missing") << "missing/maze.dat" << "missing/maze.txt";
        // The target is a folder that already holds an entry, so it can be neither written nor
        // replaced.
        QTest::newRow("name is a folder") << "folder.txt" << "folder.txt";
#ifdef Q_OS_LINUX
        QTest::newRow("disk full") << "old.txt" << "old.txt";
#endif
    }

    void failedSaveKeepsOldFile()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, target);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The folder named folder.txt, with an entry inside it.
        QVERIFY(QDir(folder.path()).mkpath("folder.txt/inside"));
        QVERIFY(WriteFile(folder.filePath("old.txt"), "old maze"));
        const QStringList entries = Entries(folder.path());
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // Even the 32 × 32 maze's text runs far past the 64 bytes allowed below, so the write must
        // fail.
        w.MenuNew->trigger(); // 32 x 32: far more text than the disk takes below
        const QImage picture = w.Picture.Displayed();

        {
#ifdef Q_OS_LINUX
            std::optional<FileSizeLimit> full;
            // The cap applies only to the "disk full" row, and it is lifted when the block ends,
            // before the files are read.
            if (QTest::currentDataTag() == QByteArray("disk full"))
                full.emplace(64);
#endif
            // Replacing old.txt is asked about first.
            QSharedPointer<bool> replace;
            if (target == "old.txt")
                replace = WhenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            QVERIFY(Save(shown, folder.filePath(chosen), Pick::Force));
            // replace stays null in rows that expect no question.
            QVERIFY(!replace || *replace);
        }

        QCOMPARE(ReadFile(folder.filePath("old.txt")), QByteArray("old maze"));
        QCOMPARE(shown.messages.shown.size(), std::size_t(1));
        // Exactly one message, and it names the file that could not be written.
        QVERIFY2(shown.Messages().constFirst().contains(QDir::toNativeSeparators(folder.filePath(target))),
                 qPrintable(shown.Messages().constFirst()));
        QCOMPARE(Entries(folder.path()), entries); // no stray temporary file
        QCOMPARE(ReadFile(folder.filePath("old.txt")), QByteArray("old maze"));
        QCOMPARE(Entries(folder.filePath("folder.txt")), QStringList{"inside"});
        QCOMPARE(w.ClickMode(), ModeMapEditor);
        QCOMPARE(w.Picture.Displayed(), picture);
    }

    void saveWhileWalkingKeepsWalking()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        shown.Run(CorridorStart, CorridorGoal);
        const QImage composed = w.Picture.MazeBitmap;

        QVERIFY(Save(shown, folder.filePath("walk.txt")));

        QCOMPARE(ReadFile(folder.filePath("walk.txt")), MazeFile(Corridor));
        QCOMPARE(w.ClickMode(), ModeRunning);
        QVERIFY(w.AnimationTimer->isActive());
        QCOMPARE(w.Picture.MazeBitmap, composed);
        QCOMPARE(w.MazePageControl->currentWidget(), w.MazeTabSheet);
        const QPoint at = RunnerAt(w);
        // The walk goes on after the save: the runner moves within two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(RunnerAt(w) != at, 2000);
    }

    void realMessageBox()
    {
        ShownWindow shown(false);
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        bool modal = false;
        auto seen = WhenModal<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            modal = box->isModal();
            box->button(QMessageBox::Ok)->click();
        });

        shown.window.MenuWendmark->trigger();

        QVERIFY(*seen);
        QCOMPARE(text, StartPrompt);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(modal);
        // After the box is answered, no modal window is left.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(shown.window.ClickMode(), ModeAwaitStart);
        QCOMPARE(title, QString("Wendmark"));
    }

    void closingStopsBothTimers()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Corridor);
        shown.Run(CorridorStart, CorridorGoal);
        // The About view starts its own timer alongside the runner's.
        w.MenuAboutProgram->trigger();
        QVERIFY(w.AnimationTimer->isActive());
        QVERIFY(w.AboutTimer->isActive());

        w.MenuExit->trigger();

        QVERIFY(!w.isVisible());
        QVERIFY(!w.AnimationTimer->isActive());
        QVERIFY(!w.AboutTimer->isActive());
        // After exit neither timer fires again: the runner and the About frame both stay the same
        // through the wait.
        const QPoint at = RunnerAt(w);
        const int frame = w.AboutFrame();
        QTest::qWait(250);
        QCOMPARE(RunnerAt(w), at);
        QCOMPARE(w.AboutFrame(), frame);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
