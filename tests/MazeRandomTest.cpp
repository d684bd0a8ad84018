// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeRandom.h"

#include <QTest>

#include <cstdlib>
#include <vector>

class MazeRandomTest : public QObject {
    Q_OBJECT

private slots:
    // The published first outputs of SplitMix64 from state 0.
    void splitMix64FromZero()
    {
        SplitMix64 random(0);
        QCOMPARE(random.Next(), 0xE220A8397B1DCDAFu);
        QCOMPARE(random.Next(), 0x6E789E6AA1B965F4u);
        QCOMPARE(random.Next(), 0x06C45D188009454Fu);
    }

    void randomBelow_data()
    {
        QTest::addColumn<quint32>("bound");
        QTest::newRow("one: always 0") << 1u;
        QTest::newRow("two") << 2u;
        QTest::newRow("three") << 3u;
        QTest::newRow("seven") << 7u;
        // Just past half the range: nearly every other draw is rejected and drawn again.
        QTest::newRow("2^31 + 1") << 2147483649u;
        QTest::newRow("the largest") << 4294967295u;
    }

    // In range, and every value of a small range about equally often.
    void randomBelow()
    {
        QFETCH(quint32, bound);
        SplitMix64 random(12345);
        constexpr int Draws = 70000;
        std::vector<int> counts(bound <= 8 ? bound : 0, 0);
        for (int n = 0; n < Draws; ++n) {
            const std::uint32_t value = RandomBelow(random, bound);
            QVERIFY(value < bound);
            if (!counts.empty())
                ++counts[value];
        }
        for (const int count : counts) {
            const int expected = Draws / static_cast<int>(bound);
            QVERIFY2(std::abs(count - expected) < Draws / 50, qPrintable(QString::number(count)));
        }
    }

    // Both halves of the range come up when rejection is busiest.
    void randomBelowReachesTheTopOfAWideRange()
    {
        SplitMix64 random(7);
        int high = 0;
        for (int n = 0; n < 1000; ++n)
            high += RandomBelow(random, 2147483649u) >= 1073741824u ? 1 : 0;
        QVERIFY(high > 400 && high < 600);
    }
};

QTEST_APPLESS_MAIN(MazeRandomTest)
#include "MazeRandomTest.moc"
