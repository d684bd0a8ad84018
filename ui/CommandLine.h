// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the command line asks for: wendmark [--help] [--version] [--classroom] [maze-file]. Read
// before the application object is made, so --help and --version work without a display. Qt's
// own options (-platform, -style, -session, ...) are passed over here: QApplication takes them.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    // The maze file to open at start, if one was named, as the system takes its name (see
    // SystemFileName): the bytes as they came, whether or not they are UTF-8.
    QByteArray mazeFile;
    // Start with the classroom view on.
    bool classroom = false;
    // Why the command line was refused.
    QString error;
};

// `arguments` as the program got them, the program's own name first.
CommandLine ParseCommandLine(const QList<QByteArray> &arguments);

QString UsageText();
QString VersionText();
