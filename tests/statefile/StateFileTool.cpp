// SPDX-License-Identifier: GPL-3.0-or-later
// Saves and serves a grid as the calculator does, for the tests:
//   statefile_tool folder               prints programFolderPath() and stateFilePath()
//   statefile_tool write PATH [LIMIT]   saves the sample grid at PATH; LIMIT is
//                                       "fsize=N" (file-size limit of N bytes) or
//                                       "nofile" (no file descriptor left)
//   statefile_tool serve ODDS           reads the saved grid beside itself, types
//                                       ODDS into oddsCells(0), prints "ready", and
//                                       saves and ends when the session ends
//   statefile_tool end HOW ODDS         reads the saved grid beside itself, types
//                                       ODDS into oddsCells(0), keeps it to be saved at
//                                       an abrupt end, and ends HOW: "exit" (exit()
//                                       inside the event loop, as when the display
//                                       is lost), "fatal" (a fatal error on the
//                                       main thread), "fatal-thread" (on another
//                                       thread) or "return" (main returns)
// Exit codes: 0 done, 2 bad use, 3 the save failed (its message on stdout).
#include "calculator/core/SavedGrid.h"
#include "calculator/session/SessionEnd.h"
#include "tests/statefile/SampleGrid.h"
#include "ui/CoreWords.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace quorvane;

namespace {

void print(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

rlimit savedFileLimit{};

bool applyLimit(const QString &limit)
{
    if (limit.startsWith(QStringLiteral("fsize="))) {
        bool ok = false;
        const qulonglong bytes = limit.mid(6).toULongLong(&ok);
        const rlimit value{rlim_t(bytes), rlim_t(bytes)};
        return ok && setrlimit(RLIMIT_FSIZE, &value) == 0;
    }
    if (limit == QStringLiteral("nofile")) {
        // One save first: sanitizer runtimes open files on their first
        // checks, which must not be what fails.
        {
            QTemporaryDir scratch;
            if (!scratch.isValid() || writeStateFile(stateFilePath(scratch.path()), CalculatorGrid()))
                return false;
        }
        // The lowest free descriptor becomes the limit, so the next open fails.
        const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowest < 0)
            return false;
        ::close(lowest);
        getrlimit(RLIMIT_NOFILE, &savedFileLimit);
        rlimit value = savedFileLimit;
        value.rlim_cur = rlim_t(lowest);
        return setrlimit(RLIMIT_NOFILE, &value) == 0;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    const QString mode = args.value(1);

    if (mode == QStringLiteral("folder")) {
        print(programFolderPath());
        print(stateFilePath(programFolderPath()));
        return 0;
    }

    if (mode == QStringLiteral("write") && args.size() >= 3) {
        // As the calculator does at start: a file-size limit must fail the
        // write, not kill the process.
        watchSessionEnd([] {});
        if (args.size() >= 4 && !applyLimit(args[3]))
            return 2;
        const std::optional<FileProblem> message = writeStateFile(args[2], testing::sampleGrid());
        // Tools that run at exit (a leak checker) need descriptors again.
        if (savedFileLimit.rlim_cur != 0)
            setrlimit(RLIMIT_NOFILE, &savedFileLimit);
        if (message) {
            print(inWords(*message));
            return 3;
        }
        return 0;
    }

    if (mode == QStringLiteral("serve") && args.size() >= 3) {
        const QString path = stateFilePath(programFolderPath());
        CalculatorGrid grid = readStateFileChecked(path, CalculatorGrid()).grid;
        grid.oddsCells[0] = args[2];
        int exitCode = 0;
        watchSessionEnd([&] {
            if (const std::optional<FileProblem> message = writeStateFile(path, grid)) {
                print(inWords(*message));
                exitCode = 3;
            }
            QCoreApplication::exit(exitCode);
        });
        print(QStringLiteral("ready"));
        return application.exec();
    }
    if (mode == QStringLiteral("hold")) {
        // A close that waits, as the box of a failed save does.
        watchSessionEnd([] {
            print(QStringLiteral("closing"));
            QEventLoop box;
            box.exec();
        });
        print(QStringLiteral("ready"));
        return application.exec();
    }
    if (mode == QStringLiteral("end") && args.size() >= 4) {
        const QString how = args[2];
        const QString path = stateFilePath(programFolderPath());
        CalculatorGrid grid = readStateFileChecked(path, CalculatorGrid()).grid;
        grid.oddsCells[0] = args[3];
        // A crash report or core file is no part of the test.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const SaveAtAbruptEnd abruptEnd([&] {
            if (const std::optional<FileProblem> message = writeStateFile(path, grid))
                print(inWords(*message));
        });
        QTimer::singleShot(0, [&] {
            if (how == QStringLiteral("exit"))
                std::exit(1);
            if (how == QStringLiteral("fatal"))
                qFatal("stopped on purpose");
            if (how == QStringLiteral("fatal-thread")) {
                QThread *thread = QThread::create([] { qFatal("stopped on purpose"); });
                thread->start();
                thread->wait();
            }
            QCoreApplication::exit(0);
        });
        return application.exec();
    }
    return 2;
}
