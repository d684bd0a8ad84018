// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeFiles.h"
#include "MazeText.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#endif

namespace {

QString HeaderMessage(const QString &quoted)
{
    return "Error: the maze file's first line must hold the maze size as two integers, \"columns,rows,\", but it "
           "reads \"" + quoted + "\".";
}

// A maze whose text is about 240 KB.
MazeGrid LargeMaze()
{
    MazeGrid grid;
    grid.ResizeMaze(400, 300);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x)
            grid.MazeCells(x, y) = (x * 7 + y * 3) % 5 == 0 ? CellWall : CellPathway;
    }
    return grid;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Presses Cancel on the progress of the load or save that starts next, at its first pause.
void CancelSoon(QWidget *window)
{
    QTimer::singleShot(0, window, [window] { QVERIFY(CancelMazeFileWork(window)); });
}

} // namespace

class MazeFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Files that are not maze files are refused before a byte is read: the program neither
    // hangs on a pipe nor fills its memory from a device or a huge file.
    void openRefusesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a named pipe") << "fifo" << "is not a regular file.";
        QTest::newRow("a device") << "/dev/zero" << "is not a regular file.";
        QTest::newRow("a folder") << "folder" << "is not a regular file.";
        QTest::newRow("one byte past the limit") << "sparse" << "is larger than Wendmark opens (256 MB).";
        QTest::newRow("a missing file") << "missing" << "could not be opened: No such file or directory.";
    }

    void openRefusesWhatItCannotRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString path = kind.startsWith('/') ? kind : folder.filePath(kind);
#ifdef Q_OS_LINUX
        if (kind == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
        if (kind == "fifo" || kind.startsWith('/'))
            QSKIP("named pipes and /dev/zero are Linux's");
#endif
        if (kind == "folder")
            QVERIFY(QDir(folder.path()).mkdir(kind));
        if (kind == "sparse") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(MaxMazeFileBytes + 1));
        }
        QWidget window;
        MazeGrid grid = MazeFromRows({"#."});
        RecordingMessages messages;

        QVERIFY(!ReadMazeFile(&window, path, grid, messages));

        QCOMPARE(Shown(messages),
                 QStringList{QString("Error: the maze file \"%1\" %2").arg(QDir::toNativeSeparators(path), reason)});
        QCOMPARE(RowsOfMaze(grid), QStringList{"#."});
    }

    // A file of exactly the limit is read, and judged by what it holds: here NUL bytes,
    // refused at the header without reading the rest.
    void aFileAtTheLimitIsJudgedByItsContent()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("zeros.txt");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(MaxMazeFileBytes));
        }
        QWidget window;
        MazeGrid grid = MazeFromRows({"#."});
        RecordingMessages messages;
        QElapsedTimer clock;
        clock.start();

        QVERIFY(!ReadMazeFile(&window, path, grid, messages));

        QCOMPARE(Shown(messages), QStringList{HeaderMessage(QString(40, '?') + "...")});
        QVERIFY2(clock.elapsed() < 2000, "the whole file was read");
        QCOMPARE(RowsOfMaze(grid), QStringList{"#."});
    }

    void aSaveReadsBackTheSame()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QWidget window;
        const MazeGrid saved = LargeMaze();
        RecordingMessages messages;
        QVERIFY(WriteMazeFile(&window, folder.filePath("large.txt"), saved, messages));
        QCOMPARE(ReadFile(folder.filePath("large.txt")), QByteArray::fromStdString(WriteMazeText(saved)));

        MazeGrid loaded;
        CellTable replaced;
        QVERIFY(ReadMazeFile(&window, folder.filePath("large.txt"), loaded, messages, &replaced));
        QCOMPARE(WriteMazeText(loaded), WriteMazeText(saved));
        QCOMPARE(replaced.SizeX(), StartupMazeSize); // what the grid held before
        QVERIFY(messages.shown.empty());
    }

    // Cancelling a load is a failed load, and cancelling a save leaves the old file whole.
    void cancelledWorkChangesNothing()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("large.txt");
        const QByteArray old = QByteArray::fromStdString(WriteMazeText(LargeMaze()));
        QVERIFY(WriteFile(path, old));
        QWidget window;
        MazeGrid grid = MazeFromRows({"#."});
        RecordingMessages messages;

        CancelSoon(&window);
        QVERIFY(!ReadMazeFile(&window, path, grid, messages));
        QCOMPARE(RowsOfMaze(grid), QStringList{"#."});

        CancelSoon(&window);
        QVERIFY(!WriteMazeFile(&window, path, MazeFromRows({".."}), messages));
        QCOMPARE(ReadFile(path), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"large.txt"});

        QVERIFY(messages.shown.empty());
        QVERIFY(!CancelMazeFileWork(&window)); // nothing left running
    }

    // A full disk is named as such, and the file that was there stays whole.
    void aFullDiskIsNamed()
    {
#ifdef Q_OS_LINUX
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A tiny file system of our own, in a mount namespace of this thread alone.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, "size=64k") != 0) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("a small file system could not be mounted");
            QSKIP("mounting a small file system needs root");
        }
        const QString path = folder.filePath("maze.txt");
        QVERIFY(WriteFile(path, "old maze"));
        QWidget window;
        RecordingMessages messages;

        QVERIFY(!WriteMazeFile(&window, path, LargeMaze(), messages));

        QCOMPARE(Shown(messages), QStringList{QString("Error: the maze could not be saved to \"%1\": No space left on "
                                                      "device.")
                                                  .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(ReadFile(path), QByteArray("old maze"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"maze.txt"});
        umount(QFile::encodeName(folder.path()).constData());
#else
        QSKIP("needs a Linux mount namespace");
#endif
    }
};

QTEST_MAIN(MazeFilesTest)
#include "MazeFilesTest.moc"
