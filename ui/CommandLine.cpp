// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "BuildInfo.h"
#include "MazeFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <string_view>

namespace {

struct CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The options QApplication takes for itself, with one dash or two, and whether a value
// follows. An option that wants a value but comes last is not Qt's, as QApplication sees it.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};

constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},        {"qwindowtitle", true},  {"geometry", true},
    {"icon", true},            {"title", true},              {"display", true},       {"name", true},
    {"visual", true},          {"session", true},            {"style", true},         {"stylesheet", true},
    {"reverse", false},        {"testability", false},       {"widgetcount", false},  {"nograb", false},
    {"dograb", false},         {"qdebug", false},            {"qdevel", false},
};

// Those given as "-option=value".
constexpr std::string_view ToolkitOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};

// How many arguments from `at` on are one of Qt's options, with its value: 0 if none.
qsizetype ToolkitOptionLength(const QList<QByteArray> &arguments, qsizetype at)
{
    QByteArray option = arguments[at];
    if (option.startsWith("--"))
        option.remove(0, 1);
    if (!option.startsWith('-'))
        return 0;
    const std::string_view name(option.constData() + 1, static_cast<std::size_t>(option.size() - 1));
    for (const ToolkitOption &known : ToolkitOptions) {
        if (name == known.name)
            return !known.takesValue ? 1 : at + 1 < arguments.size() ? 2 : 0;
    }
    for (std::string_view prefix : ToolkitOptionsWithEquals) {
        if (name.starts_with(prefix))
            return 1;
    }
    return 0;
}

// The arguments without Qt's options, up to a "--", after which everything is a file.
QList<QByteArray> WithoutToolkitOptions(const QList<QByteArray> &arguments)
{
    QList<QByteArray> own;
    for (qsizetype at = 0; at < arguments.size();) {
        const qsizetype length = at == 0 || own.contains("--") ? 0 : ToolkitOptionLength(arguments, at);
        if (length == 0)
            own << arguments[at++];
        at += length;
    }
    return own;
}

// The arguments QCommandLineParser takes as positional, in its order, as they came.
QList<QByteArray> Positional(const QList<QByteArray> &arguments)
{
    QList<QByteArray> positional;
    bool optionsEnded = false;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QByteArray &argument = arguments[at];
        if (!optionsEnded && argument == "--")
            optionsEnded = true;
        else if (optionsEnded || !argument.startsWith('-') || argument == "-")
            positional << argument;
    }
    return positional;
}

} // namespace

CommandLine ParseCommandLine(const QList<QByteArray> &arguments)
{
    const QList<QByteArray> own = WithoutToolkitOptions(arguments);
    QStringList texts;
    for (const QByteArray &argument : own)
        texts << QFile::decodeName(argument);
    // Wendmark's own options; a new one is added here and in UsageText.
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption classroom("classroom");
    parser.addOption(classroom);
    parser.addPositionalArgument("maze-file", {});
    CommandLine line;
    if (!parser.parse(texts)) {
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
    const QList<QByteArray> files = Positional(own);
    if (files.size() > 1) {
        line.action = CommandLine::Action::Refuse;
        line.error = CommandLineText::tr("Only one maze file can be opened.");
        return line;
    }
    if (!files.isEmpty())
        line.mazeFile = SystemFileNameOfArgument(files.constFirst());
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
