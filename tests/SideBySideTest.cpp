// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayBar.h"
#include "SideBySideWindow.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Open, so that breadth-first takes many more cells than A*.
SideBySideSearch OpenMaze()
{
    SideBySideSearch search;
    search.maze = MazeFromRows(QStringList(6, QString(8, '.')));
    search.start = {0, 0};
    search.goal = {7, 5};
    return search;
}

} // namespace

class SideBySideTest : public QObject {
    Q_OBJECT

private slots:
    // One step of each a tick; A* ends first and waits, then both show their routes.
    void twoReplaysInStepOneEndingFirst()
    {
        SideBySideWindow w;
        w.Choice(0)->setCurrentIndex(static_cast<int>(SearchKind::AStar));
        QCOMPARE(w.Choice(1)->currentText(), QString("Breadth-first"));
        w.Follow(OpenMaze());
        PairedReplay *pair = w.Replays();
        ReplayController *aStar = pair->Side(0);
        ReplayController *wide = pair->Side(1);
        QCOMPARE(pair->Leader(), wide);
        const std::size_t shorter = aStar->StepCount();
        QVERIFY(shorter + 5 < wide->StepCount());
        QVERIFY(w.Sentence(0).startsWith(QString("Showing the search: %1 step").arg(shorter)));

        QSignalSpy finished(pair, &PairedReplay::Finished);
        for (std::size_t k = 1; k <= shorter + 2; ++k) {
            wide->Tick();
            QCOMPARE(wide->Position(), k);
            QCOMPARE(aStar->Position(), std::min(k, shorter));
        }
        QCOMPARE(w.Sentence(0), QString("Finished at step %1.").arg(shorter));
        QVERIFY(w.Figures(0)->text().startsWith("Taken "));
        QVERIFY(w.Figures(1)->text().isEmpty());
        QVERIFY(w.Sentence(1).startsWith(QString("Step %1: takes column").arg(shorter + 2)));
        // Back before the end, the shorter replay is back in its steps.
        wide->StepBack();
        wide->StepBack();
        wide->StepBack();
        QCOMPARE(aStar->Position(), shorter - 1);
        QVERIFY(w.Sentence(0).startsWith(QString("Step %1: takes column").arg(shorter - 1)));

        wide->ShowResult();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!aStar->InProgress());
        QCOMPARE(w.Figures(0)->text(), QString("Taken %1, queued at most 11, route 12.").arg(shorter - 1));
        QVERIFY(w.Figures(1)->text().endsWith(", route 12."));
        QVERIFY(w.Picture(0).PathDrawn);
        QVERIFY(w.Picture(1).PathDrawn);
    }

    // Fitted too small, the views leave out the distances.
    void smallViewsLeaveOutTheDistances()
    {
        SideBySideWindow w;
        w.Follow(OpenMaze());
        w.Replays()->Leader()->ShowResult();
        w.resize(1400, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Picture(1).DistanceAt(7, 5), std::optional(12));
        w.resize(700, 500);
        QTRY_COMPARE(w.Picture(1).DistanceAt(7, 5), std::nullopt);
    }

    // The bar follows the longer replay; an edit stops both and says so.
    void theBarFollowsTheLongerAndAnEditStops()
    {
        SideBySideWindow w;
        w.Follow(OpenMaze());
        QCOMPARE(w.Replays()->Leader(), w.Replays()->Side(1));
        w.Choice(0)->setCurrentIndex(static_cast<int>(SearchKind::BreadthFirst));
        w.Choice(1)->setCurrentIndex(static_cast<int>(SearchKind::AStar));
        QCOMPARE(w.Replays()->Leader(), w.Replays()->Side(0));
        QVERIFY(w.Replays()->InProgress());
        w.MarkMazeChanged();
        QVERIFY(!w.Replays()->InProgress());
        QVERIFY(w.MazeChanged());
    }
};

QTEST_MAIN(SideBySideTest)
#include "SideBySideTest.moc"
