// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "BuildInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

struct CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption classroom("classroom");
    parser.addOption(classroom);
    parser.addPositionalArgument("maze-file", {});
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Refuse;
        line.error = parser.errorText();
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.action = CommandLine::Action::Refuse;
        line.error = CommandLineText::tr("Only one maze file can be opened.");
        return line;
    }
    if (!files.isEmpty())
        line.mazeFile = files.constFirst();
    line.classroom = parser.isSet(classroom);
    return line;
}

QString UsageText()
{
    return CommandLineText::tr("Usage: wendmark [--help] [--version] [maze-file]\n"
                               "\n"
                               "Shows how a depth-first search finds its way through a maze.\n"
                               "\n"
                               "Options:\n"
                               "  -h, --help     Show this help and exit.\n"
                               "  -v, --version  Show the version and exit.\n"
                               "  --classroom    Start with the classroom view on.\n"
                               "\n"
                               "Arguments:\n"
                               "  maze-file      A maze text file to open at start, as File, Open does.\n");
}

QString VersionText()
{
    return QStringLiteral("Wendmark %1\n").arg(WENDMARK_VERSION);
}
