// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"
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

#include <optional>

#ifdef Q_OS_LINUX
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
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

#ifdef Q_OS_LINUX
// Opens the named pipe for writing if the test has not finished with it within ten seconds, as
// a writer would: an open that waits for one goes on then, and the test fails instead of hanging.
class PipeRescue {
public:
    explicit PipeRescue(const QByteArray &pipe) : thread_([this, pipe] { Watch(pipe); }) {}
    ~PipeRescue() { Finish(); }

    // Whether the open had to be rescued.
    bool Finish()
    {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return rescued_;
    }

private:
    void Watch(const QByteArray &pipe)
    {
        std::unique_lock lock(mutex_);
        if (done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; }))
            return;
        rescued_ = true;
        const int writer = ::open(pipe.constData(), O_RDWR | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }

    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

// File permissions for this thread as an ordinary user meets them, though the tests run as
// root here: for as long as this lives, the thread's file-system user is nobody.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        if (geteuid() != 0)
            return;
        switched_ = true;
        setfsuid(Nobody);
        // It answers with the user it had, which is nobody only if the first call took.
        works_ = setfsuid(Nobody) == static_cast<int>(Nobody);
    }
    ~AsOrdinaryUser()
    {
        if (switched_)
            setfsuid(0);
    }
    bool Works() const { return works_; }

private:
    static constexpr uid_t Nobody = 65534;
    bool switched_ = false;
    bool works_ = true;
};
#endif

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

    // Each refusal names its true cause, as the open itself met it. A long name is shown cut
    // in the middle to 80 characters, with the whole of it in the details; a byte that is not
    // UTF-8 shows as "?".
    void openNamesTheTrueCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a pipe raced in") << "pipe" << "is not a regular file.";
        QTest::newRow("a folder without permission") << "locked" << "could not be opened: Permission denied.";
        QTest::newRow("a long name") << "long" << "could not be opened: File name too long.";
        QTest::newRow("a name from the command line that is not UTF-8")
            << "not UTF-8" << "could not be opened: No such file or directory.";
        QTest::newRow("a missing file") << "missing" << "could not be opened: No such file or directory.";
    }

    void openNamesTheTrueCause()
    {
#ifndef Q_OS_LINUX
        QSKIP("the causes are those a Linux system gives");
#else
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Anyone may pass through it, so that only the locked folder keeps nobody out.
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                         | QFileDevice::ExeOther));
        QString whole = QDir::toNativeSeparators(folder.filePath("maze.txt"));
        QByteArray name = QFile::encodeName(folder.filePath("maze.txt"));
        if (kind == "pipe") {
            // A maze file when it was chosen; a pipe by the time it is opened.
            QVERIFY(WriteFile(folder.filePath("maze.txt"), "1,1,\r\n0,\r\n"));
            QCOMPARE(::unlink(name.constData()), 0);
            QCOMPARE(mkfifo(name.constData(), 0666), 0);
        } else if (kind == "locked") {
            QVERIFY(QDir(folder.path()).mkdir("locked"));
            QVERIFY(WriteFile(folder.filePath("locked/maze.txt"), "1,1,\r\n0,\r\n"));
            QVERIFY(QFile::setPermissions(folder.filePath("locked"), {}));
            whole = QDir::toNativeSeparators(folder.filePath("locked/maze.txt"));
            name = QFile::encodeName(folder.filePath("locked/maze.txt"));
        } else if (kind == "long") {
            whole = QDir::toNativeSeparators(folder.filePath(QString(10000, 'x') + ".txt"));
            name = QFile::encodeName(folder.filePath(QString(10000, 'x') + ".txt"));
        } else if (kind == "not UTF-8") {
            whole = QDir::toNativeSeparators(folder.filePath("bad??.txt"));
            name = ParseCommandLine({"wendmark", QFile::encodeName(folder.path()) + "/bad\xff\xfe.txt"}).mazeFile;
        }
        const QString shown = whole.size() > 80 ? whole.left(39) + QChar(0x2026) + whole.right(40) : whole;
        QWidget window;
        MazeGrid grid = MazeFromRows({"#."});
        RecordingMessages messages;
        bool opened = true;
        {
            std::optional<AsOrdinaryUser> user;
            if (kind == "locked") {
                user.emplace();
                if (!user->Works())
                    QSKIP("Running as root, a locked folder keeps out only another file-system user, and this "
                          "system refuses to switch to one (setfsuid): no cause to test.");
            }
            PipeRescue rescue(name);
            opened = ReadMazeFile(&window, name, grid, messages);
            QVERIFY2(!rescue.Finish(), "the open waited for a writer to the pipe");
        }

        QVERIFY(!opened);
        QCOMPARE(Shown(messages), QStringList{QString("Error: the maze file \"%1\" %2").arg(shown, reason)});
        QCOMPARE(messages.details, shown == whole ? std::vector<std::string>{} : std::vector{whole.toStdString()});
        QCOMPARE(RowsOfMaze(grid), QStringList{"#."});
#endif
    }

    // The command line hands on a name as the system gave it, so one that is not UTF-8 opens.
    void aNameThatIsNotUtf8OpensFromTheCommandLine()
    {
#ifndef Q_OS_LINUX
        QSKIP("names are UTF-16 on Windows");
#else
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray name = QFile::encodeName(folder.path()) + "/maze\xff\xfe.txt";
        const QByteArray text = "3,1,\r\n0,1,0,\r\n";
        const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(file >= 0);
        QCOMPARE(::write(file, text.constData(), static_cast<std::size_t>(text.size())), text.size());
        ::close(file);
        const CommandLine line = ParseCommandLine({"wendmark", "-style", "fusion", name});
        QCOMPARE(line.mazeFile, name);
        QWidget window;
        MazeGrid grid;
        RecordingMessages messages;

        QVERIFY(ReadMazeFile(&window, line.mazeFile, grid, messages));

        QCOMPARE(RowsOfMaze(grid), QStringList{".#."});
        QVERIFY(messages.shown.empty());
        // QTemporaryDir could not name it to remove it.
        QCOMPARE(::unlink(name.constData()), 0);
#endif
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
