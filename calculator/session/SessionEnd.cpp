#include "SessionEnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quorvane {

namespace {

// The signal handler only writes one byte into this pipe; the event loop
// reads it and does the real work, where Qt may be called.
int wakePipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

class SessionEndWatcher : public QObject {
public:
    SessionEndWatcher(std::function<void()> closeMainWindow, QObject *parent)
        : QObject(parent)
        , closeMainWindow_(std::move(closeMainWindow))
        , notifier_(wakePipe[0], QSocketNotifier::Read, this)
    {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] {
            char buffer[64];
            while (::read(wakePipe[0], buffer, sizeof buffer) > 0) {
            }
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
        if (closing_)
            return;
        closing_ = true;
        closeMainWindow_();
        closing_ = false;
    }

    std::function<void()> closeMainWindow_;
    QSocketNotifier notifier_;
    bool closing_ = false;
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
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    return true;
}

} // namespace

void ignoreFileSizeSignal()
{
    struct sigaction action {};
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
