// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

namespace quorvane {

// `--calculate MODE` and its options: one calculation without a window. The
// values are as typed; the calculation judges them.
struct CalculationRequest {
    QString mode;
    std::optional<QString> amount = {};
    std::optional<QString> step = {};
    std::optional<QString> commission = {};
};

// What the command line asks for, read before any display is opened, so that
// --help and --version work anywhere.
struct CommandLineAnswer {
    int status;        // the process's exit status
    QString output;    // for standard output
    QString errorLine; // one line for standard error
    // Set for --calculate: the answer is that calculation's.
    std::optional<CalculationRequest> calculation = {};
};

// Reads the program's arguments (the program's name first). Returns nothing
// for a plain start, which goes on to open the window; otherwise the answer
// that ends the program: the help or the version (status 0), or one line
// naming a wrong argument (status 2). Qt's own window options (-platform,
// -session, -style ...) are let through for the application object, which
// takes them: a session manager restarts programs with -session.
std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments);

// Runs a calculation asked for on the command line and gives its answer;
// main's arguments are for the application object it may create.
using CalculationRun = CommandLineAnswer (*)(const CalculationRequest &request, int argc, char **argv);

// readCommandLine on main's arguments; prints the answer (a calculation's
// from `calculate`) and ends the process with its status when there is one.
void answerCommandLineOrContinue(int argc, char **argv, CalculationRun calculate);

} // namespace quorvane
