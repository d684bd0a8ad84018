// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Examples.h"
#include "MazeDialogs.h"
#include "MazeFiles.h"
#include "MazeText.h"
#include "StatusLine.h"
#include "Translations.h"
#include "WindowSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

QPoint Centre(int x, int y)
{
    return {x * CellSize + CellSize / 2, y * CellSize + CellSize / 2};
}

// A press, a drag through the points and a release, as a hand does it.
void Drag(QWidget *view, const QList<QPoint> &points)
{
    // The press lands on the first point and the release on the last, so a single point gives a
    // press and release on the same spot with no moves in between.
    QTest::mousePress(view, Qt::LeftButton, {}, points.first());
    for (const QPoint &point : points.mid(1)) {
        // The move is built by hand so that it reports Qt::LeftButton as still held while the
        // changed button is Qt::NoButton, which is how the view can tell a drag from a plain
        // hover.
        QMouseEvent move(QEvent::MouseMove, point, view->mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, points.last());
}

// Accepts the next dialog of type T after `set` has filled it in.
template <typename T>
QSharedPointer<bool> Fill(std::function<void(T *)> set)
{
    // The returned flag is the one WhenModal hands back; callers check it after triggering the
    // menu item to prove the dialog really came up and was accepted.
    return WhenModal<T>([set](T *dialog) {
        set(dialog);
        dialog->accept();
    });
}

// Returns the top-left block of the maze text, at most rows lines of at most columns characters
// each, so a test can check a small area of a larger maze.
QStringList Corner(const MazeGrid &grid, int columns, int rows)
{
    QStringList corner;
    for (const QString &row : RowsOfMaze(grid).mid(0, rows))
        corner << row.left(columns);
    return corner;
}

} // namespace

class EditingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without this, closing one test's window between test functions could end the application
        // before the next test runs.
        QApplication::setQuitOnLastWindowClosed(false);
        // Captions such as "&Undo Draw walls" and the status sentences below are compared as
        // English text, so the English translation must be installed first.
        InstallTranslations(*qApp, QLocale(QLocale::English));
    }

    void aDragDrawsAWallWithoutGaps()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // The stroke jumps three columns and two rows between move events; the expected rows show
        // the gap filled with edge-sharing steps (0,0),(1,0),(1,1),(2,1),(2,2),(3,2), then (3,3).
        Drag(w.MazeMapImage, {Centre(0, 0), Centre(3, 2), Centre(3, 3)});
        QCOMPARE(Corner(w.Maze, 5, 5), (QStringList{"##...", ".##..", "..##.", "...#.", "....."}));
        // An empty result means the displayed picture agrees with the maze cell for cell.
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze), QString());
        QCOMPARE(w.MenuUndo->text(), QString("&Undo Draw walls"));

        // One stroke is one step.
        w.MenuUndo->trigger();
        // The fresh window holds a 32 by 32 maze of pathways, so a single undo must wipe the whole
        // stroke, not just its last cell.
        QCOMPARE(RowsOfMaze(w.Maze), QStringList(32, QString(32, '.')));
        QCOMPARE(w.MenuRedo->text(), QString("&Redo Draw walls"));
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze), QString());
    }

    // Every kind of step goes back and comes again, the maze's size included.
    void undoAndRedoEveryKindOfStep_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("caption");
        // Each row pairs the step to perform with the text expected after "&Undo " in the Undo
        // menu item.
        QTest::newRow("a press") << "press" << "Draw walls";
        QTest::newRow("a stroke that clears") << "clear" << "Clear walls";
        QTest::newRow("New") << "New" << "New maze";
        QTest::newRow("Open") << "Open" << "Open maze";
        QTest::newRow("Generate") << "Generate" << "Generate maze";
        QTest::newRow("Maze size") << "Maze size" << "Maze size";
        QTest::newRow("an example") << "example" << "Open example";
    }

    void undoAndRedoEveryKindOfStep()
    {
        QFETCH(QString, step);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        {
            // The block scope closes the file, so its contents are written before the window tries
            // to open it.
            QFile file(folder.filePath("wide.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("6,1,\r\n0,1,0,1,0,1,\r\n");
        }
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // Loaded mazes are 3 columns wide, which is the width checked again after each undo.
        shown.Load({"#..", "##.", "..."});
        const QStringList before = RowsOfMaze(w.Maze);

        if (step == "press") {
            // Cell (2,2) is a pathway in the loaded maze, so this click draws a wall.
            shown.Click({2, 2});
        } else if (step == "clear") {
            // The stroke starts on the wall at (0,0) and runs over walls, so it clears instead of
            // drawing, giving the "Clear walls" caption.
            Drag(w.MazeMapImage, {Centre(0, 0), Centre(0, 1), Centre(1, 1)});
        } else if (step == "New") {
            w.MenuNew->trigger();
        } else if (step == "Open") {
            auto opened = WhenModal<QFileDialog>([&folder](QFileDialog *dialog) {
                dialog->setDirectory(folder.path());
                dialog->findChild<QLineEdit *>("fileNameEdit")->setText("wide.txt");
                static_cast<QDialog *>(dialog)->accept();
            });
            w.MenuOpen->trigger();
            QVERIFY(*opened);
        } else if (step == "Generate") {
            auto generated = Fill<GenerateMazeDialog>([](GenerateMazeDialog *dialog) {
                dialog->Columns->setValue(7);
                dialog->Rows->setValue(5);
            });
            w.MenuGenerate->trigger();
            QVERIFY(*generated);
        } else if (step == "Maze size") {
            auto resized = Fill<MazeSizeDialog>([](MazeSizeDialog *dialog) {
                dialog->Columns->setValue(4);
                dialog->Rows->setValue(2);
            });
            w.MenuMazeSize->trigger();
            QVERIFY(*resized);
        } else {
            // Any example will do; the second one on the menu is used.
            w.MenuOpenExample->actions().at(1)->trigger();
        }
        const QStringList after = RowsOfMaze(w.Maze);
        // Without a visible change the undo and redo checks below would pass even if the step were
        // never recorded.
        QVERIFY(after != before);
        // Strips the "&Undo " prefix so only the step's own caption is compared with the data
        // column.
        QTEST(w.MenuUndo->text().mid(QString("&Undo ").size()), "caption");
        // Undo in a search mode leaves it first, as Map editor does.
        w.MenuWendmark->trigger();

        // Undo is triggered from the search mode to show that it also returns the window to the
        // map editor.
        w.MenuUndo->trigger();
        QCOMPARE(RowsOfMaze(w.Maze), before);
        QCOMPARE(w.Maze.MazeCells.SizeX(), 3);
        QCOMPARE(w.ClickMode(), ModeMapEditor);
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze), QString());
        // The loaded maze counts as no step, so once the single step is undone nothing is left to
        // undo.
        QVERIFY(!w.MenuUndo->isEnabled());

        w.MenuRedo->trigger();
        QCOMPARE(RowsOfMaze(w.Maze), after);
        QCOMPARE(WrongCell(w.Picture.Displayed(), w.Maze), QString());
        // After the one redo the history is at its end again, so Redo must be off.
        QVERIFY(!w.MenuRedo->isEnabled());
    }

    void generatedMazesAreReproducible()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        QStringList mazes;
        for (int run = 0; run < 2; ++run) {
            // The same algorithm, seed and openings are set on both runs; the size fields are left
            // untouched.
            auto generated = Fill<GenerateMazeDialog>([](GenerateMazeDialog *dialog) {
                dialog->Algorithm->setCurrentIndex(1);
                dialog->Seed->setValue(1234);
                dialog->Openings->setValue(20);
            });
            w.MenuGenerate->trigger();
            QVERIFY(*generated);
            mazes << RowsOfMaze(w.Maze).join('\n');
        }
        QCOMPARE(w.Maze.MazeSizeX, 21);
        QCOMPARE(w.Maze.MazeSizeY, 14);
        // Identical text from both runs shows the seed alone decides the generated maze.
        QCOMPARE(mazes[0], mazes[1]);
        QCOMPARE(w.ClickMode(), ModeMapEditor);
    }

    void theSizeDialogKeepsWithinTheLimit()
    {
        MazeSizeDialog dialog(32, 32);
        auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        // 4096 by 4096 is exactly 16,777,216 cells, the largest count accepted.
        dialog.Columns->setValue(4096);
        dialog.Rows->setValue(4096);
        QVERIFY(ok->isEnabled());
        // 4096 by 4097 is 4,096 cells over the limit, so OK turns off and a note explains why.
        dialog.Rows->setValue(4097);
        QVERIFY(!ok->isEnabled());
        QVERIFY(!dialog.findChild<QLabel *>("SizeNote")->text().isEmpty());
    }

    // Both size dialogs say why OK is off, and keep what was typed, 0 included.
    void theSizeDialogsSayWhyOkIsOff_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("note");
        const QString tooLarge = "A maze may hold at most 16,777,216 cells.";
        const QString tooSmall = "A maze needs at least 1 column and 1 row.";
        // An empty note means OK must stay enabled and the note label stays blank.
        QTest::newRow("the largest square") << "4096" << "4096" << QString();
        // 16,777,216 by 1 has the same cell count as the largest square, showing the limit is on
        // the product, not on either side.
        QTest::newRow("one row of the most columns") << "16777216" << "1" << QString();
        QTest::newRow("one row too many") << "4096" << "4097" << tooLarge;
        QTest::newRow("no columns") << "0" << "5" << tooSmall;
        // A zero side is reported as too small even when the other side is at the maximum.
        QTest::newRow("no rows") << "16777216" << "0" << tooSmall;
    }

    void theSizeDialogsSayWhyOkIsOff()
    {
        QFETCH(QString, columns);
        QFETCH(QString, rows);
        QFETCH(QString, note);
        MazeSizeDialog sizeDialog(32, 32);
        GenerateMazeDialog generateDialog;
        // Both dialogs go through the same typing and checks, so their limits and notes must
        // agree.
        const QList<std::tuple<QDialog *, QSpinBox *, QSpinBox *>> dialogs = {
            {&sizeDialog, sizeDialog.Columns, sizeDialog.Rows},
            {&generateDialog, generateDialog.Columns, generateDialog.Rows}};
        for (const auto &[dialog, columnBox, rowBox] : dialogs) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // Selecting all first makes the typed characters replace the box's text, as a user
            // retyping it would.
            for (const auto &[box, typed] : {std::pair{columnBox, columns}, std::pair{rowBox, rows}}) {
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, typed);
            }
            // Typed, and left: the text stays as typed, with its separators.
            QTest::keyClick(columnBox, Qt::Key_Tab);
            QCOMPARE(columnBox->value(), columns.toInt());
            QCOMPARE(rowBox->value(), rows.toInt());
            auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            // OK is enabled exactly when no note is shown.
            QCOMPARE(ok->isEnabled(), note.isEmpty());
            QCOMPARE(dialog->findChild<QLabel *>("SizeNote")->text(), note);
            // The dialog grows with its note: every number keeps the room it asks for.
            QApplication::processEvents();
            for (QSpinBox *box : {columnBox, rowBox}) {
                const QString shown = box->text();
                // The failure message shows the text that did not fit.
                QVERIFY2(box->height() >= box->sizeHint().height(), qPrintable(shown));
                // The line edit keeps two pixels either side of its text.
                const int room = box->findChild<QLineEdit *>()->width() - 4;
                QVERIFY2(room >= box->fontMetrics().horizontalAdvance(shown), qPrintable(shown));
            }
            // Hiding the first dialog keeps it from holding the focus while the second one is
            // typed into.
            dialog->hide();
        }
    }

    // Cancel while a large maze is generated: the maze and the undo history stay as they were.
    void cancelledGeneratingLeavesTheMaze()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({"#..", "..."});
        // One drawn wall gives the history a single step, which the cancelled generation must
        // leave in place.
        shown.Click({2, 1});
        const QStringList before = RowsOfMaze(w.Maze);
        // At the first pause of the long generation the work is cancelled; true means there was
        // work to cancel.
        AtFirstPauseOfWork cancel(&w, [&w](QProgressDialog *) { QVERIFY(CancelMazeFileWork(&w)); });
        auto generated = Fill<GenerateMazeDialog>([](GenerateMazeDialog *dialog) {
            // 4096 by 4096 is the largest maze allowed, large enough for the work to pause before
            // it ends.
            dialog->Columns->setValue(4096);
            dialog->Rows->setValue(4096);
        });

        w.MenuGenerate->trigger();

        QVERIFY(*generated);
        QCOMPARE(RowsOfMaze(w.Maze), before);
        // The cancelled generation adds no undo step, leaving only the click.
        QCOMPARE(w.History.StepCount(), std::size_t{1});
        QCOMPARE(w.MenuUndo->text(), QString("&Undo Draw walls"));
        // Afterwards no work is left running, so there is nothing to cancel.
        QVERIFY(!CancelMazeFileWork(&w));
        QVERIFY(w.isVisible());
    }

    // Every example the menu offers loads, and every example carried is on the menu.
    void examplesLoadAndTellTheirLesson()
    {
        // Sorting both lists makes the comparison ignore order, so the menu and the bundled files
        // must hold the same names.
        QStringList carried = QDir(":/examples").entryList(QDir::Files);
        QStringList offered;
        for (const MazeExample &example : MazeExamples())
            offered << QFileInfo(example.resource).fileName();
        carried.sort();
        offered.sort();
        QCOMPARE(offered, carried);

        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        for (int i = 0; i < MazeExamples().size(); ++i) {
            // Cleared so that only the messages from this example are compared.
            shown.messages.shown.clear();
            w.MenuOpenExample->actions().at(i)->trigger();
            QCOMPARE(shown.Messages(), QStringList{StartPrompt});
            QCOMPARE(w.ClickMode(), ModeAwaitStart);
            QCOMPARE(w.SearchStatus->Sentence(), MazeExamples().at(i).lesson);
            // Every example fits within 21 columns and 14 rows.
            QVERIFY(w.Maze.MazeSizeX <= 21 && w.Maze.MazeSizeY <= 14);
        }
    }

    // An example sets the settings its lesson is about, as a click on their boxes would, and
    // leaves the others; its lesson stays through a search, above the search's own sentences.
    void examplesSetTheirSettings_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("aprioriBefore");
        QTest::addColumn<bool>("eliminateBefore");
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<bool>("eliminate");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        // Each row starts a setting the lesson is about from the opposite of what the example
        // sets, so a change is visible; the setting it leaves keeps its starting value.
        QTest::newRow("the comb: apriori off") << "Comb of dead ends" << true << true << false << true << QPoint(0, 12)
                                               << QPoint(20, 12);
        QTest::newRow("the trap: apriori on") << "Straight into a trap" << false << false << true << false
                                              << QPoint(1, 6) << QPoint(19, 6);
        QTest::newRow("the rooms: both off") << "Two rooms, one door" << true << true << false << false
                                             << QPoint(2, 6) << QPoint(18, 6);
        QTest::newRow("the spiral: neither") << "Spiral" << false << true << false << true << QPoint(1, 1)
                                             << QPoint(5, 8);
    }

    void examplesSetTheirSettings()
    {
        QFETCH(QString, title);
        QFETCH(bool, aprioriBefore);
        QFETCH(bool, eliminateBefore);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.AprioriCheckBox->setChecked(aprioriBefore);
        w.EliminatePathLoopsCheckBox->setChecked(eliminateBefore);
        int index = 0;
        // The menu lists the examples in MazeExamples order, so the title's index there is also
        // its index on the menu.
        while (MazeExamples().at(index).title != title)
            ++index;
        const QString lesson = MazeExamples().at(index).lesson;

        w.MenuOpenExample->actions().at(index)->trigger();

        QTEST(w.AprioriCheckBox->isChecked(), "apriori");
        QTEST(w.Search.UseApriori, "apriori");
        QTEST(w.EliminatePathLoopsCheckBox->isChecked(), "eliminate");
        QTEST(w.Search.EliminateLoops, "eliminate");
        QCOMPARE(w.SearchStatus->Lesson(), lesson);
        // Before a search the lesson is the sentence itself, so no separate lesson line is shown.
        QVERIFY(!w.SearchStatus->LessonLineShown()); // it is the sentence for now

        shown.Click(start);
        shown.Click(goal);
        // The two clicks choose the start and the destination, which starts the search.
        QCOMPARE(w.ClickMode(), ModeRunning);
        QCOMPARE(w.SearchStatus->Lesson(), lesson);
        QVERIFY(w.SearchStatus->LessonLineShown());
        QVERIFY(w.SearchStatus->Sentence() != lesson);

        // A click that edits the maze drops the example's lesson entirely.
        w.MenuMapEditor->trigger();
        shown.Click({0, 0});
        QVERIFY(w.SearchStatus->Lesson().isEmpty());
        QVERIFY(!w.SearchStatus->LessonLineShown());
    }

    void aChoiceOutsideTheSearchedAreaIsExplained()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // 120 more pixels make the picture wide enough to show column 23, beyond the 21 searched
        // columns; QTRY_VERIFY waits for the resize to take effect.
        w.resize(w.size() + QSize(120, 0));
        QTRY_VERIFY(w.MazeMapImage->width() > 700);
        w.MenuWendmark->trigger();
        // Cell (22,4) counted from zero is column 23, row 5 in the sentence, which counts from
        // one.
        QTest::mouseClick(w.MazeMapImage, Qt::LeftButton, {}, Centre(22, 4));
        QCOMPARE(w.SearchStatus->Sentence(),
                 QString("Column 23, row 5 lies outside the searched area (columns 1–21, rows 1–14)."));
    }

    // A message box takes the focus for a moment; the cursor is there again after it.
    void theCursorOutlivesAMessageBox()
    {
        ShownWindow shown(false);
        TWendmarkMainForm &w = shown.window;
        shown.Load({"...", "..."});
        // Entering the search mode shows a message box, which is accepted so the test can go on.
        auto answered = WhenModal<QMessageBox>([](QMessageBox *box) { box->accept(); });
        w.MenuWendmark->trigger();
        QVERIFY(*answered);
        QWidget *view = w.MazeMapImage;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Focus by Tab shows the cursor, unlike the click focus in the next test.
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(w.MazeMapImage->CursorShown());

        answered = WhenModal<QMessageBox>([](QMessageBox *box) { box->accept(); });
        // Space on cell (0,0) chooses the start and brings up another message box, taking the
        // focus away.
        QTest::keyClick(view, Qt::Key_Space);
        QVERIFY(*answered);
        QCOMPARE(w.ClickMode(), ModeAwaitGoal);
        // The window comes back to the front, as a window manager brings it.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(view->hasFocus());
        QVERIFY(w.MazeMapImage->CursorShown());
        QTest::keyClick(view, Qt::Key_Right);
        // The Right arrow moves the cursor from (0,0) to (1,0), so it kept its place through the
        // message box.
        QCOMPARE(w.MazeMapImage->Cursor(), (CellXY{1, 0}));
    }

    // Focus that a click or a hidden page brought shows no cursor, and keys act on no cell
    // until an arrow has shown it.
    void noCursorWithoutTheKeyboard()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({"...", "..."});
        QWidget *view = w.MazeMapImage;
        // Focus that did not come from the keyboard leaves the cursor hidden.
        view->setFocus(Qt::OtherFocusReason);
        QVERIFY(!w.MazeMapImage->CursorShown());
        // With the cursor hidden, Space draws nothing.
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(RowsOfMaze(w.Maze), (QStringList{"...", "..."}));
        QTest::keyClick(view, Qt::Key_Down);
        QVERIFY(w.MazeMapImage->CursorShown());
        QCOMPARE(w.MazeMapImage->Cursor(), (CellXY{0, 0})); // the first arrow only shows it
        QTest::keyClick(view, Qt::Key_Space);
        // After the Down arrow only revealed the cursor at (0,0), Space draws the wall there.
        QCOMPARE(RowsOfMaze(w.Maze), (QStringList{"#..", "..."}));
    }

    // A press on the picture hides the cursor; the next arrow shows it where it was.
    void theMouseHidesTheCursor()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        QWidget *view = w.MazeMapImage;
        view->setFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Right);
        QVERIFY(w.MazeMapImage->CursorShown());
        // The click lands in cell (5,5), 5 pixels inside its corner.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(5 * CellSize + 5, 5 * CellSize + 5));
        QVERIFY(!w.MazeMapImage->CursorShown());
        QTest::keyClick(view, Qt::Key_Down);
        QVERIFY(w.MazeMapImage->CursorShown());
        // The Down arrow only brings the cursor back, at (1,0) where the Right arrow had put it,
        // not one row lower.
        QCOMPARE(w.MazeMapImage->Cursor(), (CellXY{1, 0}));
    }

    // Tab, the arrows and Space or Enter: the whole cycle without a mouse.
    void theKeyboardAlone()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({"....", "....", "...."});
        QWidget *view = w.MazeMapImage;
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->hasFocus());
        QCOMPARE(view->accessibleDescription(), QString("Column 1, row 1: pathway"));

        // Right moves to (1,0) and Space walls it; Down moves to (1,1) and Return walls it, giving
        // the rows below.
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Space);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(RowsOfMaze(w.Maze), (QStringList{".#..", ".#..", "...."}));
        QCOMPARE(view->accessibleDescription(), QString("Column 2, row 2: wall"));
        // The cursor stays within the maze.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        // Six presses from row 1 stop at the last row, 2, instead of leaving the maze.
        QCOMPARE(w.MazeMapImage->Cursor(), (CellXY{1, 2}));

        w.MenuWendmark->trigger();
        // Left from (1,2) reaches (0,2), and Space makes it the start: column 1, row 3.
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(w.ClickMode(), ModeAwaitGoal);
        QCOMPARE(view->accessibleDescription(), QString("Column 1, row 3: pathway, the start"));
        // Three Rights reach (3,2) and two Ups reach (3,0), which Enter makes the destination.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Enter);
        QCOMPARE(w.ClickMode(), ModeRunning);
        // Around the wall in column 1 the route is (0,2),(1,2),(2,2),(3,2),(3,1),(3,0), five
        // steps.
        QCOMPARE(shown.Messages(), (QStringList{StartPrompt, GoalPrompt, "The path length to the destination = 5"}));
        QCOMPARE(view->accessibleDescription(), QString("Column 4, row 1: pathway, the destination"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets and dialogs in these tests need.
QTEST_MAIN(EditingTest)
#include "EditingTest.moc"
