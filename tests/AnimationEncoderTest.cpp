// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationEncoder.h"
#include "AnimationSupport.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

// Lets the format be a QFETCH column.
Q_DECLARE_METATYPE(AnimationFormat)

namespace {

// A wall of bricks with a marker walking along it: few colours, so a palette holds them
// exactly, and a change in a small part of the picture from frame to frame.
QImage Frame(int step)
{
    // The image is 96 x 64, with bricks 14 px wide every 16 px at y 40. At step 4 the marker sits
    // at x 56, and the bottom bar has grown to 30 px.
    QImage frame(96, 64, QImage::Format_ARGB32);
    frame.fill(QColor(250, 245, 230));
    QPainter painter(&frame);
    for (int x = 0; x < frame.width(); x += 16)
        painter.fillRect(x, 40, 14, 8, QColor(150, 60, 40));
    painter.fillRect(8 + 12 * step, 12, 10, 10, QColor(200, 20, 30));
    painter.fillRect(0, 56, 6 * (step + 1), 8, QColor(20, 100, 255));
    return frame;
}

QString Suffix(AnimationFormat format)
{
    return format == AnimationFormat::Gif ? "gif" : "webp";
}

DecodedAnimation Read(AnimationFormat format, const QString &path)
{
    return format == AnimationFormat::Gif ? ReadGif(path) : ReadWebp(path);
}

// Writes frames 0 .. count - 1, the changed part of each given as ChangedRect finds it.
void Encode(AnimationEncoder &encoder, int count, const std::vector<int> &delaysMs)
{
    QImage before;
    for (int i = 0; i < count; ++i) {
        const QImage frame = Frame(i);
        // The first frame has nothing before it, so the whole picture counts as changed.
        const QRect changed = before.isNull() ? frame.rect() : ChangedRect(before, frame);
        // A failure here returns only from Encode, which is why callers check currentTestFailed
        // afterwards.
        QVERIFY2(encoder.AddFrame(frame, delaysMs[static_cast<std::size_t>(i)], changed),
                 qPrintable(encoder.ErrorString()));
        before = frame;
    }
}

} // namespace

class AnimationEncoderTest : public QObject {
    Q_OBJECT

private slots:
    void changedRect_data();
    void changedRect();
    void readBack_data();
    void readBack();
    void cancelLeavesNoFile_data();
    void cancelLeavesNoFile();
    void unwritablePathFails();
};

void AnimationEncoderTest::changedRect_data()
{
    QTest::addColumn<QRect>("painted");
    // Identical frames must give a null rectangle.
    QTest::newRow("nothing") << QRect();
    QTest::newRow("one pixel") << QRect(5, 7, 1, 1);
    QTest::newRow("a corner") << QRect(80, 50, 16, 14);
    QTest::newRow("everything") << QRect(0, 0, 96, 64);
}

void AnimationEncoderTest::changedRect()
{
    QFETCH(QRect, painted);
    const QImage before = Frame(0);
    QImage after = before.copy();
    // Black appears nowhere in Frame, so the painted rectangle must come back exactly as the
    // changed part.
    QPainter(&after).fillRect(painted, Qt::black);
    QCOMPARE(ChangedRect(before, after), painted);
}

void AnimationEncoderTest::readBack_data()
{
    QTest::addColumn<AnimationFormat>("format");
    QTest::addColumn<std::vector<int>>("delaysMs");
    QTest::addColumn<std::vector<int>>("writtenMs");
    // GIF stores hundredths of a second, so these multiples of 10 come back unchanged. In the next
    // row the frames end at 333, 666, 999, 1332 and 1665 ms, which round to 330, 670, 1000, 1330
    // and 1670. Their differences are the expected 330, 340, 330, 330 and 340.
    QTest::newRow("GIF") << AnimationFormat::Gif << std::vector<int>{500, 100, 20, 2000, 40}
                         << std::vector<int>{500, 100, 20, 2000, 40};
    // Hundredths of a second: rounding carries over, so the length stays right.
    QTest::newRow("GIF, a third of a second") << AnimationFormat::Gif << std::vector<int>{333, 333, 333, 333, 333}
                                              << std::vector<int>{330, 340, 330, 330, 340};
    // WebP stores milliseconds, so every delay comes back as written.
    QTest::newRow("WebP") << AnimationFormat::Webp << std::vector<int>{500, 100, 20, 2000, 40}
                          << std::vector<int>{500, 100, 20, 2000, 40};
}

void AnimationEncoderTest::readBack()
{
    QFETCH(AnimationFormat, format);
    QFETCH(std::vector<int>, delaysMs);
    QFETCH(std::vector<int>, writtenMs);
    const int count = static_cast<int>(delaysMs.size());
    QTemporaryDir dir;
    const QString path = dir.filePath("walk." + Suffix(format));
    {
        // The encoder is destroyed at the end of the block, before the file is read back.
        const auto encoder = MakeAnimationEncoder(format, path, Frame(0).size());
        Encode(*encoder, count, delaysMs);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(encoder->FrameCount(), count);
        // The file is expected to be complete only once Finish has succeeded.
        QVERIFY2(encoder->Finish(), qPrintable(encoder->ErrorString()));
    }
    const DecodedAnimation read = Read(format, path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.size, Frame(0).size());
    QCOMPARE(read.frameCount, count);
    // Whole pictures are compared, so frames written as changed rectangles must compose back to
    // each source frame pixel for pixel.
    QCOMPARE(read.first, Frame(0));
    QCOMPARE(read.last, Frame(count - 1));
    QCOMPARE(read.delaysMs, writtenMs);
}

void AnimationEncoderTest::cancelLeavesNoFile_data()
{
    QTest::addColumn<AnimationFormat>("format");
    QTest::addColumn<bool>("fileBefore");
    QTest::newRow("GIF, new file") << AnimationFormat::Gif << false;
    QTest::newRow("GIF over a file") << AnimationFormat::Gif << true;
    QTest::newRow("WebP, new file") << AnimationFormat::Webp << false;
    QTest::newRow("WebP over a file") << AnimationFormat::Webp << true;
}

// An encoder dropped halfway leaves the folder as it was: no new file, no temporary file, an
// older file of the name untouched.
void AnimationEncoderTest::cancelLeavesNoFile()
{
    QFETCH(AnimationFormat, format);
    QFETCH(bool, fileBefore);
    QTemporaryDir dir;
    const QString path = dir.filePath("walk." + Suffix(format));
    if (fileBefore) {
        // Gives the name an older file with known contents, which must survive the cancelled
        // encoder.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older");
    }
    {
        // Dropped at the end of the block without Finish, which is the cancellation under test.
        const auto encoder = MakeAnimationEncoder(format, path, Frame(0).size());
        Encode(*encoder, 3, {100, 100, 100});
        if (QTest::currentTestFailed())
            return;
    }
    const QStringList expected = fileBefore ? QStringList{"walk." + Suffix(format)} : QStringList{};
    // Hidden files are listed too, so a dot-named temporary file left behind would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
    if (fileBefore) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("older"));
    }
}

void AnimationEncoderTest::unwritablePathFails()
{
    for (AnimationFormat format : {AnimationFormat::Gif, AnimationFormat::Webp}) {
        // The folder does not exist, so the error must be set at construction, and every later
        // call must fail.
        const auto encoder = MakeAnimationEncoder(format, "/nonexistent-folder/walk", QSize(8, 8));
        QVERIFY(!encoder->ErrorString().isEmpty());
        QVERIFY(!encoder->AddFrame(Frame(0), 100, {}));
        QVERIFY(!encoder->Finish());
    }
}

QTEST_GUILESS_MAIN(AnimationEncoderTest)
#include "AnimationEncoderTest.moc"
