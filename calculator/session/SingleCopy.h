// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace quorvane {

// One running copy per saved grid. The first copy started on a grid holds a
// lock named after the grid's resolved path (and the user) in the user's
// runtime folder, and listens on a local socket of the same name; a second
// start on that grid asks the first, through the socket, to bring its window
// to the front, and ends. A lock whose holder has died (kill -9, a power cut)
// is taken over: the lock file names its process, and the kernel's lock on
// it goes with the process. Copies on different grids run side by side.
class SingleCopy {
public:
    enum class Claim {
        First,     // this copy holds the grid: go on
        Forwarded, // the running copy was asked to come forward: end, status 0
        Unguarded, // no lock can be kept (no private runtime folder), or the
                   // holder answers nothing: go on as without the rule
    };

    // `gridPath`: where the grid is saved (or read, where it cannot be saved).
    explicit SingleCopy(const QString &gridPath);
    ~SingleCopy();
    SingleCopy(const SingleCopy &) = delete;
    SingleCopy &operator=(const SingleCopy &) = delete;

    // Takes the grid for this copy, or asks the copy that has it to come
    // forward. Call once, with the application object made.
    Claim claim();
    // What this copy does when a later start asks it to come forward.
    void onComeForward(std::function<void()> comeForward);

    // The name shared by the lock and the socket, for `gridPath` and the
    // user who runs the program.
    static QString nameFor(const QString &gridPath);
    // The user's private runtime folder ($XDG_RUNTIME_DIR when it is the
    // user's own and closed to others, otherwise a folder of the user's in
    // the temporary folder); empty when none can be trusted.
    static QString runtimeFolder();

private:
    void listen();

    QString m_name;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_comeForward;
};

} // namespace quorvane
