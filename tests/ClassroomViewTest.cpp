// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomView.h"
#include "MazeScrollView.h"
#include "MessageStrip.h"
#include "StatusLine.h"
#include "Translations.h"
#include "WindowSupport.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

namespace {

const QStringList OpenMaze = {"...", "...", "..."};
const QString Result = "The path length to the destination = 4";

// Counts every modal box that shows up, and closes it, while it lives.
struct BoxWatch {
    QStringList boxes;
    QTimer poll;

    BoxWatch()
    {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->accept();
            }
        });
        poll.start(5);
    }
};

} // namespace

class ClassroomViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InstallTranslations(*qApp, QLocale(QLocale::English));
    }

    // A whole search with the real message boxes in place: none shows, the strip says it all.
    void aSearchWithoutABox()
    {
        BoxWatch watch;
        ShownWindow shown(false);
        TWendmarkMainForm &w = shown.window;
        const QSize window = w.size();
        const int viewHeight = w.MazeMapImage->height();
        QVERIFY(w.findChild<QMenu *>("MenuView")->actions().contains(w.MenuClassroomView));
        w.MenuClassroomView->setChecked(true);
        QVERIFY(w.MenuShowSearch->isChecked());
        QVERIFY(w.MenuShowShortest->isChecked());
        QVERIFY(w.MenuFitToWindow->isChecked());
        QVERIFY(w.MazeMapScrollView->Fitting());
        QVERIFY(w.Strip->isVisible());
        QCOMPARE(w.size(), window);
        QTRY_COMPARE(w.MazeMapImage->height() + w.Strip->height(), viewHeight);
        QCOMPARE(w.Strip->font().pointSizeF(), 2 * w.font().pointSizeF());
        QCOMPARE(w.statusBar()->font().pointSizeF(), 1.5 * w.font().pointSizeF());
        w.Replay->SetPace(1000);
        w.AnimationSpeedTrackBar->setValue(99);
        shown.Load(OpenMaze);

        w.MenuWendmark->trigger();
        QCOMPARE(w.Strip->Instruction(), StartPrompt);
        shown.Click({0, 0});
        QCOMPARE(w.Strip->Instruction(), GoalPrompt);
        shown.Click({2, 2});
        QVERIFY(w.Strip->Instruction().isEmpty());
        QVERIFY(w.Playback.InProgress());
        QTRY_VERIFY_WITH_TIMEOUT(!w.Playback.InProgress(), 5000);
        QCOMPARE(w.Strip->Result(), Result);
        QVERIFY(w.Strip->Messages().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(w.Runner.Arrived == 1, 5000);
        QCOMPARE(w.Strip->Result(), Result); // it stays until the next command
        QVERIFY(watch.boxes.isEmpty());

        // The next command replaces it.
        QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(w.Strip->Result().isEmpty());
        QCOMPARE(w.size(), window);
    }

    // Each search starts on a freshly drawn maze: the last one's route and marks are gone.
    void aNewSearchClearsTheOldRoutes()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.MenuClassroomView->setChecked(true);
        w.MenuShowSearch->setChecked(false);
        w.MenuShowShortest->setChecked(false);
        shown.Load(OpenMaze);
        shown.Run({0, 0}, {2, 2});
        w.Walk->Skip();
        QVERIFY(w.Picture.PathDrawn);
        const QRgb red = qRgb(255, 0, 0);
        QCOMPARE(w.Picture.MazeBitmap.pixel(0 * 30 + 15, 1 * 30 + 15), red);

        shown.Run({2, 0}, {2, 2});
        QVERIFY(!w.Picture.PathDrawn);
        QVERIFY(w.Picture.MazeBitmap.pixel(0 * 30 + 15, 1 * 30 + 15) != red);
        QVERIFY(shown.Messages().isEmpty()); // the strip had them all
    }

    // The strip's button skips the walk, and shows only while the runner walks.
    void skipTheWalkFromTheStrip()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        w.MenuClassroomView->setChecked(true);
        w.MenuShowSearch->setChecked(false);
        shown.Load(OpenMaze);
        QVERIFY(!w.StripSkipWalkButton->isVisible());
        shown.Run({0, 0}, {2, 2});
        QVERIFY(w.StripSkipWalkButton->isVisible());
        QTest::mouseClick(w.StripSkipWalkButton, Qt::LeftButton);
        QCOMPARE(w.Runner.Arrived, 1);
        QVERIFY(w.Picture.PathDrawn);
        QVERIFY(!w.StripSkipWalkButton->isVisible());
    }

    // Off again, the boxes are back and the strip goes; the Search items stay as they are.
    void switchedOffTheBoxesAreBack()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        const int viewHeight = w.MazeMapImage->height();
        w.MenuClassroomView->setChecked(true);
        w.MenuClassroomView->setChecked(false);
        QVERIFY(w.MenuShowSearch->isChecked());
        QVERIFY(!w.Strip->isVisible());
        QTRY_COMPARE(w.MazeMapImage->height(), viewHeight);
        QCOMPARE(w.statusBar()->font(), w.font());
        w.MenuWendmark->trigger();
        QCOMPARE(shown.Messages(), QStringList{StartPrompt});
        QVERIFY(w.Strip->Instruction().isEmpty());
    }
};

QTEST_MAIN(ClassroomViewTest)
#include "ClassroomViewTest.moc"
