// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/CommandLine.h"
#include "quorvane_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

// The options that QGuiApplication and QApplication take from the command
// line themselves, with whether each takes a value.
struct QtOption {
    // One of Qt's own options, registered here only so that the parser accepts it; takesValue says
    // whether the next argument is that option's value, so in -platform xcb the "xcb" is not left
    // behind as a stray positional argument and refused.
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

// The program's command name, put at the head of every message and in place of the help text's
// executable-name placeholder.
const QString Command = QLatin1String(build::CommandName);

// Writes the text's UTF-8 bytes as they are, with no line break added, and flushes at once; an
// empty text writes nothing.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

// The checks run in a fixed order: a parse error, then a positional argument, then help, version
// and --calculate, then a stray calculation option. So with both --help and --version given, only
// the help is printed.
std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Dutching calculator: splits one stake over up to eight selections of an event.\n"
                       "Started without options, it opens its window (in Greek on a Greek desktop, else in English)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption calculate(
        QStringLiteral("calculate"),
        QStringLiteral("Runs one calculation without a window and prints its table: MODE is alternative, dutch, "
                       "tolvan, lay-liability, lay-stake, exchange-dutch or back-lay. Rows are read from standard "
                       "input, one a line, fields separated by a tab: label, odds, and for alternative, dutch and "
                       "tolvan wanted return, commission, fixed (1 or 0); for back-lay: label, back odds, back "
                       "stake, normal|free-snr|free-sr, lay odds."),
        QStringLiteral("MODE"));
    const QCommandLineOption amount(
        QStringLiteral("amount"),
        QStringLiteral("With --calculate: the capital (dutch, tolvan, exchange-dutch), the liability "
                       "(lay-liability) or the total stake (lay-stake)."),
        QStringLiteral("A"));
    const QCommandLineOption step(QStringLiteral("step"),
                                  QStringLiteral("With --calculate: the stake step, typed or an amount (default: the "
                                                 "step chosen in the window; 0.01 for the exchange modes)."),
                                  QStringLiteral("S"));
    const QCommandLineOption commission(
        QStringLiteral("commission"),
        QStringLiteral("With --calculate: the exchange's commission in percent on the market's net winnings."),
        QStringLiteral("C"));
    parser.addOptions({calculate, amount, step, commission});
    // Hidden from the help, so --help lists only the program's own options.
    for (const QtOption &qtOption : QtOwnOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // An unknown option, or a value-taking option that ends the list without its value, fails here
    // with status 2.
    if (!parser.parse(arguments)) {
        return CommandLineAnswer{
            2, QString(), QStringLiteral("%1: %2 (%1 --help lists the options)\n").arg(Command, parser.errorText())};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return CommandLineAnswer{2, QString(),
                                 QStringLiteral("%1: unexpected argument '%2' (%1 --help lists the options)\n")
                                     .arg(Command, parser.positionalArguments().constFirst())};
    }
    // --help-all is checked by its name, as addHelpOption hands back only the --help option.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object Qt cannot know the program's name.
        QString text = parser.helpText();
        text.replace(QLatin1String("<executable_name>"), Command);
        return CommandLineAnswer{0, text, QString()};
    }
    if (parser.isSet(version)) {
        return CommandLineAnswer{0, QStringLiteral("%1 %2\n").arg(Command, QLatin1String(build::Version)), QString()};
    }
    if (parser.isSet(calculate)) {
        // An option that was not given becomes nullopt, so the calculation can tell "not given"
        // from a value typed as empty.
        const auto value = [&parser](const QCommandLineOption &option) {
            return parser.isSet(option) ? std::optional<QString>(parser.value(option)) : std::nullopt;
        };
        return CommandLineAnswer{
            0, QString(), QString(),
            CalculationRequest{parser.value(calculate), value(amount), value(step), value(commission)}};
    }
    // Reached only without --calculate: then any of these options is an error. For example,
    // "--step 0.5" alone gives status 2 and names "step".
    for (const QCommandLineOption &option : {amount, step, commission}) {
        if (parser.isSet(option)) {
            return CommandLineAnswer{2, QString(),
                                     QStringLiteral("%1: --%2 goes with --calculate (%1 --help lists the options)\n")
                                         .arg(Command, option.names().constFirst())};
        }
    }
    return std::nullopt;
}

void answerCommandLineOrContinue(int argc, char **argv, CalculationRun calculate)
{
    // argv[0] is kept, because the parser takes the first argument as the program's name and skips
    // it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    std::optional<CommandLineAnswer> answer = readCommandLine(arguments);
    if (!answer)
        return;
    // A calculation replaces the whole answer, so its status, table and error line are the ones
    // printed.
    if (answer->calculation)
        answer = calculate(*answer->calculation, argc, argv);
    print(stdout, answer->output);
    print(stderr, answer->errorLine);
    // Ends the process here, so the caller never sees an answer; a plain start gets back to the
    // caller only through the earlier return.
    std::exit(answer->status);
}

} // namespace quorvane
