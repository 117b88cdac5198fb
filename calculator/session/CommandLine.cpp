// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

// The options that QGuiApplication and QApplication take from the command
// line themselves, with whether each takes a value.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption QtOwnOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},       {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"reverse", false},           {"session", true},
    {"style", true},        {"stylesheet", true},         {"widgetcount", false},
    {"display", true},      {"geometry", true},
};

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Dutching calculator: splits one stake over up to eight selections of an event.\n"
                       "Started without options, it opens its window (Greek user interface)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const QtOption &qtOption : QtOwnOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        return CommandLineAnswer{
            2, QString(), QStringLiteral("quorvane: %1 (quorvane --help lists the options)\n").arg(parser.errorText())};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return CommandLineAnswer{
            2, QString(),
            QStringLiteral("quorvane: unexpected argument '%1' (quorvane --help lists the options)\n")
                .arg(parser.positionalArguments().constFirst())};
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object Qt cannot know the program's name.
        QString text = parser.helpText();
        text.replace(QLatin1String("<executable_name>"), QLatin1String("quorvane"));
        return CommandLineAnswer{0, text, QString()};
    }
    if (parser.isSet(version)) {
        return CommandLineAnswer{
            0, QStringLiteral("%1 %2\n").arg(QStringLiteral("quorvane"), QStringLiteral(QUORVANE_VERSION)), QString()};
    }
    return std::nullopt;
}

void answerCommandLineOrContinue(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const std::optional<CommandLineAnswer> answer = readCommandLine(arguments);
    if (!answer)
        return;
    print(stdout, answer->output);
    print(stderr, answer->errorLine);
    std::exit(answer->status);
}

} // namespace quorvane
