// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line through the real program, with no display: help, the version and
// refusals must work where no window can open.

#include <QProcess>
#include <QTest>

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Starts the built program with the given arguments and waits for it to finish. Language "en" sets
// LC_ALL to C, and any other code sets a German UTF-8 locale. LANGUAGE is set to the code as
// given.
Outcome Run(const QStringList &arguments, const QString &language = "en")
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM gone, the child has no display to reach.
    // An answer that needed a window therefore fails here instead of passing.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("LC_ALL", language == "en" ? "C" : "de_DE.UTF-8");
    environment.insert("LANGUAGE", language);
    program.setProcessEnvironment(environment);
    program.start(WENDMARK_PROGRAM, arguments);
    Outcome outcome;
    // After ten seconds without an end, or on an abnormal exit, the default Outcome is returned.
    // Its status of -1 matches no row's expected status, and its streams are empty.
    if (!program.waitForFinished(10000) || program.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.status = program.exitCode();
    outcome.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(program.readAllStandardError());
    return outcome;
}

// Refusal rows expect the error message on standard error, then an empty line, then this line.
const QString UsageLine = "Usage: wendmark [--help] [--version] [maze-file]\n";

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the arguments, the exit status, the start of standard output, the start of
    // standard error and the language. Answers end with status 0 and refusals with status 2.
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("language");
        const QString version = QString("Wendmark %1\n").arg(WENDMARK_VERSION);
        const QString english = "en";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString() << english;
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString() << english;
        QTest::newRow("--help") << QStringList{"--help"} << 0 << UsageLine << QString() << english;
        // The option wins even when it comes after a file name: status 0, the usage on standard
        // output and nothing on standard error.
        QTest::newRow("help wins over a file") << QStringList{"maze.txt", "-h"} << 0 << UsageLine << QString()
                                               << english;
        QTest::newRow("an unknown option") << QStringList{"--colour"} << 2 << QString()
                                           << "wendmark: Unknown option 'colour'.\n\n" + UsageLine << english;
        // Qt's own options are QApplication's to take; they are no refusal.
        QTest::newRow("Qt's own options pass")
            << QStringList{"-platform", "offscreen", "-style", "fusion", "-session", "1234", "-reverse", "--version"} << 0
            << version << QString() << english;
        QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << 2 << QString()
                                   << "wendmark: Only one maze file can be opened.\n\n" + UsageLine << english;
        // Started in German, it answers in German.
        const QString german = "de";
        QTest::newRow("help in German") << QStringList{"--help"} << 0
                                        << "Aufruf: wendmark [--help] [--version] [Labyrinthdatei]\n" << QString()
                                        << german;
        // Only the start of the German usage line is given, because the streams are compared by
        // prefix.
        QTest::newRow("two files in German")
            << QStringList{"a.txt", "b.txt"} << 2 << QString()
            << "wendmark: Es kann nur eine Labyrinthdatei geöffnet werden.\n\nAufruf: wendmark" << german;
    }

    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, language);
        // Rows without a language use "en".
        const Outcome outcome = Run(arguments, language);
        QTEST(outcome.status, "status");
        // The first lines; the help goes on to name each option.
        QVERIFY2(outcome.out.startsWith(out), qPrintable(outcome.out));
        QVERIFY2(outcome.err.startsWith(err), qPrintable(outcome.err));
        QCOMPARE(outcome.out.isEmpty(), out.isEmpty());
        QCOMPARE(outcome.err.isEmpty(), err.isEmpty());
    }
};

// The test process needs no display either. Only the child program is checked for starting without
// one.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
