// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a real X server: it starts, shows the grass maze and leaves through
// File, Exit typed on the keyboard. Only the screenshot is read here, so this test itself
// needs no display.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

namespace {

// Runs a tool to its end; nullopt when it fails or takes longer than `ms`.
std::optional<QByteArray> Run(const QString &program, const QStringList &arguments, const QString &display,
                              int ms = 10000)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished(2000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// LeakSanitizer options for the program: the caller's, plus libdbus's connection buffer,
// which Qt's X11 session keeps to the end and sanitized builds would report as a leak.
QString LeakOptions(const QString &callers, const QString &folder)
{
    QStringList options;
    QByteArray suppressions = "leak:libdbus-1.so\n";
    for (const QString &option : callers.split(':', Qt::SkipEmptyParts)) {
        if (option.startsWith("suppressions=")) {
            QFile file(option.mid(int(qstrlen("suppressions="))));
            if (file.open(QIODevice::ReadOnly))
                suppressions += file.readAll() + '\n';
        } else {
            options << option;
        }
    }
    QFile file(folder + "/lsan.supp");
    if (file.open(QIODevice::WriteOnly))
        file.write(suppressions);
    options << "suppressions=" + file.fileName();
    return options.join(':');
}

// Ends a process this test started, gently first.
void Stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

struct Geometry {
    QRect rect;
    bool valid = false;
};

Geometry WindowGeometry(const QString &window, const QString &display)
{
    Geometry geometry;
    const auto shell = Run("xdotool", {"getwindowgeometry", "--shell", window}, display);
    if (!shell)
        return geometry;
    QMap<QString, int> values;
    for (const QByteArray &line : shell->split('\n')) {
        const QList<QByteArray> pair = line.trimmed().split('=');
        if (pair.size() == 2)
            values[QString::fromLatin1(pair[0])] = pair[1].toInt();
    }
    geometry.rect = QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
    geometry.valid = values.contains("WIDTH") && geometry.rect.width() > 0;
    return geometry;
}

struct Census {
    qint64 grassInWindow = 0;
    qint64 windowPixels = 0;
    qint64 blackOutside = 0;
    qint64 outsidePixels = 0;
    QRect grassBox;
};

Census Count(const QImage &screen, const QRect &window, const QSet<QRgb> &grass)
{
    Census census;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb pixel = line[x] | 0xff000000u;
            if (window.contains(x, y)) {
                ++census.windowPixels;
                if (grass.contains(pixel)) {
                    ++census.grassInWindow;
                    census.grassBox |= QRect(x, y, 1, 1);
                }
            } else {
                ++census.outsidePixels;
                census.blackOutside += pixel == 0xff000000u;
            }
        }
    }
    return census;
}

// The real program's environment on the test's X server, its leak report kept apart.
QProcessEnvironment ProgramEnvironment(const QString &display, const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LSAN_OPTIONS", LeakOptions(environment.value("LSAN_OPTIONS"), folder));
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", display);
    environment.insert("LC_ALL", "C");
    environment.insert("LANGUAGE", "en");
    return environment;
}

} // namespace

class XvfbSmokeTest : public QObject {
    Q_OBJECT

private slots:
    // One X server for all: started once, stopped at the end.
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "xdotool", "import"}) {
            if (!QStandardPaths::findExecutable(tool).isEmpty())
                continue;
            const QString missing =
                QString("%1 is not installed (Debian packages xvfb, xdotool, imagemagick)").arg(tool);
            // A CI machine is set up to run this; a skip there would pass unseen.
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL(qPrintable(missing));
            QSKIP(qPrintable(missing));
        }
        QVERIFY2(QFile::exists(WENDMARK_PROGRAM), WENDMARK_PROGRAM);

        // A display number nobody holds; a server that loses the race for it exits at once.
        server_.setProcessChannelMode(QProcess::MergedChannels);
        for (int n = 91; n <= 99 && display_.isEmpty(); ++n) {
            if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
                continue;
            const QString candidate = QString(":%1").arg(n);
            server_.start("Xvfb", {candidate, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
            if (!server_.waitForStarted(5000))
                continue;
            QElapsedTimer clock;
            clock.start();
            while (server_.state() == QProcess::Running && !clock.hasExpired(10000)) {
                if (Run("xdotool", {"getdisplaygeometry"}, candidate, 3000)) {
                    display_ = candidate;
                    break;
                }
                QThread::msleep(100);
            }
            if (display_.isEmpty())
                Stop(server_);
        }
        QVERIFY2(!display_.isEmpty(), "no X server could be started on :91 to :99");
    }

    void cleanupTestCase() { Stop(server_); }

    void showsGrassMazeAndExitsFromMenu()
    {
        const QString display = display_;
        QSet<QRgb> grass;
        const QImage tile = QImage(QStringLiteral(WENDMARK_ASSETS "/GRASSLAND_1.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!tile.isNull());
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x)
                grass.insert(tile.pixel(x, y));
        }
        QVERIFY(!grass.contains(qRgb(0, 0, 0)));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.setProcessEnvironment(ProgramEnvironment(display, folder.path()));
        program.start(WENDMARK_PROGRAM, {});
        auto stopProgram = qScopeGuard([&program] { Stop(program); });
        QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));

        const auto found = Run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Wendmark$"}, display, 20000);
        QVERIFY2(found, "the window titled Wendmark did not show within 20 s");
        const QString window = QString::fromLatin1(found->split('\n').constFirst().trimmed());
        QVERIFY(!window.isEmpty());

        // Painting follows mapping; take screenshots until it has happened.
        const QString shot = folder.filePath("screen.png");
        Geometry geometry;
        Census census;
        QImage screen;
        QElapsedTimer clock;
        clock.start();
        do {
            QThread::msleep(200);
            geometry = WindowGeometry(window, display);
            if (!geometry.valid || !Run("import", {"-display", display, "-window", "root", "PNG:" + shot}, display))
                continue;
            screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
            if (!screen.isNull())
                census = Count(screen, geometry.rect, grass);
        } while (census.grassInWindow * 10 < census.windowPixels * 6 && !clock.hasExpired(15000));

        QVERIFY2(geometry.valid, "no geometry for the window");
        QCOMPARE(screen.size(), QSize(1024, 768));
        const QString summary = QString("window %1, grass %2 of %3 pixels in %4, black %5 of %6 outside")
                                    .arg(QDebug::toString(geometry.rect))
                                    .arg(census.grassInWindow)
                                    .arg(census.windowPixels)
                                    .arg(QDebug::toString(census.grassBox))
                                    .arg(census.blackOutside)
                                    .arg(census.outsidePixels);
        qInfo("%s", qPrintable(summary));
        QVERIFY2(QRect(0, 0, 1024, 768).contains(geometry.rect), qPrintable(summary));
        // The maze fills the window but for the menu and the tabs.
        QVERIFY2(census.grassInWindow * 10 >= census.windowPixels * 6, qPrintable(summary));
        // The unscaled, uncut map: 626 x 416 picture pixels of grass.
        QVERIFY2(std::abs(census.grassBox.width() - 626) <= 4 && std::abs(census.grassBox.height() - 416) <= 4,
                 qPrintable(summary));
        QVERIFY2(census.blackOutside * 100 >= census.outsidePixels * 99, qPrintable(summary));

        // File, Exit by its mnemonics.
        QVERIFY(Run("xdotool", {"windowfocus", "--sync", window}, display));
        QVERIFY(Run("xdotool", {"key", "--clearmodifiers", "alt+f"}, display));
        QThread::msleep(300);
        QVERIFY(Run("xdotool", {"key", "x"}, display));
        QVERIFY2(program.waitForFinished(5000), "the program was still running 5 s after File, Exit");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void opensTheMazeNamedOnTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("the file alone") << QStringList();
        // As a session manager restores the program, in a style of the user's choice.
        QTest::newRow("after Qt's own options") << QStringList{"-style", "fusion", "-session", "1234"};
    }

    // wendmark maze.txt opens the maze as File, Open does: its walls show, and the prompt
    // for the start stands over the window.
    void opensTheMazeNamedOnTheCommandLine()
    {
        QFETCH(QStringList, options);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile maze(folder.filePath("walls.txt"));
        QVERIFY(maze.open(QIODevice::WriteOnly));
        maze.write("3,1,\r\n1,1,1,\r\n");
        maze.close();
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.setProcessEnvironment(ProgramEnvironment(display_, folder.path()));
        program.start(WENDMARK_PROGRAM, options + QStringList{maze.fileName()});
        auto stopProgram = qScopeGuard([&program] { Stop(program); });
        QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));

        // The main window and the message box over it both carry the program's name.
        QElapsedTimer clock;
        clock.start();
        QStringList windows;
        do {
            QThread::msleep(200);
            if (const auto found = Run("xdotool", {"search", "--onlyvisible", "--name", "^Wendmark$"}, display_))
                windows = QString::fromLatin1(*found).split('\n', Qt::SkipEmptyParts);
        } while (windows.size() < 2 && !clock.hasExpired(20000));
        QVERIFY2(windows.size() >= 2, "no prompt showed over the window");

        const QString shot = folder.filePath("screen.png");
        QVERIFY(Run("import", {"-display", display_, "-window", "root", "PNG:" + shot}, display_));
        const QImage screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
        const QImage wall = QImage(QStringLiteral(WENDMARK_ASSETS "/ROAD.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!screen.isNull() && !wall.isNull());
        // The three walls lie side by side somewhere on the screen.
        const auto wallAt = [&screen, &wall](int left, int top) {
            for (int y = 0; y < wall.height(); ++y) {
                for (int x = 0; x < wall.width(); ++x) {
                    if ((screen.pixel(left + x, top + y) & 0xffffff) != (wall.pixel(x, y) & 0xffffff))
                        return false;
                }
            }
            return true;
        };
        bool found = false;
        for (int y = 0; y + 30 <= screen.height() && !found; ++y) {
            for (int x = 0; x + 90 <= screen.width() && !found; ++x)
                found = wallAt(x, y) && wallAt(x + 60, y);
        }
        QVERIFY2(found, "the maze's walls are not on the screen");
    }

private:
    QProcess server_;
    QString display_;
};

QTEST_GUILESS_MAIN(XvfbSmokeTest)
#include "XvfbSmokeTest.moc"
