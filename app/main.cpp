// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"
#include "ImageCatalogue.h"
#include "ImageTable.h"
#include "StartupPreload.h"
#include "Translations.h"
#include "Wendmark_main_unit.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

// As the system gave them: a file's name need not be text in any encoding.
QList<QByteArray> Arguments(int argc, char *argv[])
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}

// Help, the version or a refusal, printed without a display.
int Answer(int argc, char *argv[], const QList<QByteArray> &arguments, const CommandLine &line)
{
    QCoreApplication app(argc, argv);
    InstallTranslations(app, QLocale::system());
    if (line.action == CommandLine::Action::ShowVersion) {
        std::fputs(VersionText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (line.action == CommandLine::Action::ShowHelp) {
        std::fputs(UsageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Read again now that the translations are in, so the complaint is in the user's language.
    const QString error = ParseCommandLine(arguments).error;
    std::fprintf(stderr, "wendmark: %s\n\n%s", error.toLocal8Bit().constData(), UsageText().toLocal8Bit().constData());
    return 2;
}

QIcon WindowIcon()
{
    QIcon icon;
    for (int size : WindowIconSizes)
        icon.addPixmap(QPixmap::fromImage(ReadPng(QString(":/icon/wendmark-%1.png").arg(size))));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    const QList<QByteArray> arguments = Arguments(argc, argv);
    const CommandLine line = ParseCommandLine(arguments);
    if (line.action != CommandLine::Action::Run)
        return Answer(argc, argv, arguments, line);

    StartupPreload preload;
    // Qt 6 scales every window with the screen's pixel density by itself. Qt's own options,
    // which the command line passed over, are taken here.
    QApplication app(argc, argv);
    preload.Wait();
    InstallTranslations(app, QLocale::system());
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationDisplayName(ApplicationTitle);
    // The desktop entry's id, so a desktop matches the window to its menu entry.
    QGuiApplication::setDesktopFileName("org.example.wendmark");
    QApplication::setWindowIcon(WindowIcon());

    TWendmarkMainForm window;
    if (line.classroom)
        window.MenuClassroomView->setChecked(true);
    window.show();
    // Opened once the window is up, so its messages stand over it, as after File, Open.
    if (!line.mazeFile.isEmpty())
        QTimer::singleShot(0, &window, [&window, &line] { window.OpenMazeFile(line.mazeFile); });
    return app.exec();
}
