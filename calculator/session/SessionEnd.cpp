// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/SessionEnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace quorvane {

namespace {

// The signal handler only writes one byte into this pipe; the event loop
// reads it and does the real work, where Qt may be called.
int wakePipe[2] = {-1, -1};

// The signals that close the window as a close by the user does.
constexpr int ClosingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

extern "C" void onTerminationSignal(int signal)
{
    const int savedErrno = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t ignored = ::write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

class SessionEndWatcher : public QObject {
public:
    SessionEndWatcher(std::function<void()> closeMainWindow, QObject *parent)
        : QObject(parent)
        , m_closeMainWindow(std::move(closeMainWindow))
        , m_notifier(wakePipe[0], QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
            char buffer[64];
            int signal = 0;
            for (ssize_t n; (n = ::read(wakePipe[0], buffer, sizeof buffer)) > 0;)
                signal = buffer[n - 1];
            if (signal == 0)
                return;
            // The first signal closes, which saves; the program is still
            // here at a later one only when the close is held up by the box
            // of a failed save (the old file is whole, and the box said so),
            // and the sender means it: the program ends at once.
            if (m_signalled)
                endAtOnce(signal);
            m_signalled = true;
            requestClose();
        });
        if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            connect(gui, &QGuiApplication::commitDataRequest, this, [this] { requestClose(); });
    }

private:
    // A request that arrives while the close is still running (its message
    // box open, say) must not start a second one.
    void requestClose()
    {
        if (m_closing)
            return;
        m_closing = true;
        m_closeMainWindow();
        m_closing = false;
    }

    [[noreturn]] static void endAtOnce(int signal)
    {
        // Ended by that very signal, as the sender expects.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        ::_exit(128 + signal);
    }

    std::function<void()> m_closeMainWindow;
    QSocketNotifier m_notifier;
    bool m_closing = false;
    bool m_signalled = false;
};

QPointer<SessionEndWatcher> watcher;

bool installSignalPipe()
{
    if (wakePipe[0] >= 0)
        return true;
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return false;
    }
    struct sigaction action { };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : ClosingSignals) {
        // Started under nohup, the program keeps ignoring the hang-up.
        struct sigaction inherited { };
        if (signal == SIGHUP && ::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
    return true;
}

// At namespace scope, so it is built before main and outlives every exit
// handler registered from main.
std::function<void()> abruptEndSave;
QtMessageHandler previousMessageHandler = nullptr;
bool exitHandlerRegistered = false;

void runAbruptEndSave()
{
    // Taken out first: a fatal error inside the save must not start it again.
    const std::function<void()> save = std::exchange(abruptEndSave, nullptr);
    if (save)
        save();
}

extern "C" void onProcessExit()
{
    runAbruptEndSave();
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
    // Qt ends the process when this returns. Another thread may be in the
    // middle of changing the grid, so only the main thread saves.
    const QCoreApplication *application = QCoreApplication::instance();
    if (type == QtFatalMsg && application && QThread::currentThread() == application->thread())
        runAbruptEndSave();
}

} // namespace

SaveAtAbruptEnd::SaveAtAbruptEnd(std::function<void()> save)
{
    abruptEndSave = std::move(save);
    // Exit handlers run in reverse order of registration, so this one runs
    // before the destructors of everything made before it, Qt's own objects
    // of the start-up included.
    if (!exitHandlerRegistered)
        exitHandlerRegistered = std::atexit(onProcessExit) == 0;
    previousMessageHandler = qInstallMessageHandler(onMessage);
}

SaveAtAbruptEnd::~SaveAtAbruptEnd()
{
    abruptEndSave = nullptr;
    qInstallMessageHandler(previousMessageHandler);
}

void ignoreFileSizeSignal()
{
    struct sigaction action { };
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

void watchSessionEnd(std::function<void()> closeMainWindow)
{
    ignoreFileSizeSignal();
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || !installSignalPipe())
        return;
    delete watcher;
    watcher = new SessionEndWatcher(std::move(closeMainWindow), application);
}

} // namespace quorvane
