// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/SingleCopy.h"
#include "quorvane_version.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

// What a second start sends, and the running copy's answer.
constexpr char ComeForwardRequest[] = "come-forward\n";
constexpr char ComeForwardAnswer[] = "ok\n";

// How long a second start waits for the running copy: it may be starting
// itself (locked, not yet listening) or busy. Only a hung copy takes this.
constexpr int AnswerWaitMs = 10000;

// A folder that only the user can enter: their own, no link, closed to others.
bool isPrivateFolder(const QString &path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// The grid's path as the file system resolves it: links and "..", followed
// for the folder, and for the file where it exists.
QString resolvedPath(const QString &path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + u'/' + file.fileName();
}

} // namespace

SingleCopy::SingleCopy(const QString &gridPath)
    : m_name(nameFor(gridPath))
    , m_folder(runtimeFolder())
{
}

SingleCopy::~SingleCopy() = default;

QString SingleCopy::nameFor(const QString &gridPath)
{
    const QByteArray key = QFile::encodeName(resolvedPath(gridPath));
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("%1-%2-%3").arg(QLatin1String(build::CommandName)).arg(::geteuid()).arg(QLatin1String(hash));
}

QString SingleCopy::runtimeFolder()
{
    const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(given) && isPrivateFolder(given))
        return QDir::cleanPath(given);
    // No runtime folder (root in a CI job, a bare terminal): one of the
    // user's own in the temporary folder, made closed to others. A folder of
    // that name planted by another user is never used.
    const QString own = QDir::tempPath() + QStringLiteral("/quorvane-runtime-%1").arg(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

SingleCopy::Claim SingleCopy::claim()
{
    if (m_folder.isEmpty())
        return Claim::Unguarded;
    m_lock = std::make_unique<QLockFile>(m_folder + u'/' + m_name + QStringLiteral(".lock"));
    // Only a dead holder makes a lock stale, never its age: a copy may run
    // for weeks. The lock file names the process and its program's file
    // name; its process id ended, or now another program's, makes it stale.
    m_lock->setStaleLockTime(0);
    const QString socketPath = m_folder + u'/' + m_name + QStringLiteral(".socket");
    const QDeadlineTimer deadline(AnswerWaitMs);
    while (!m_lock->tryLock(0)) {
        if (m_lock->error() != QLockFile::LockFailedError)
            return Claim::Unguarded;
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
            socket.write(ComeForwardRequest);
            socket.flush();
            QByteArray answer;
            while (!answer.contains('\n') && socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1))))
                answer += socket.readAll();
            if (answer == ComeForwardAnswer)
                return Claim::Forwarded;
        }
        if (deadline.hasExpired())
            return Claim::Unguarded;
        // The holder is starting and not yet listening, or has just ended.
        QThread::msleep(50);
    }
    listen();
    return Claim::First;
}

void SingleCopy::listen()
{
    const QString socketPath = m_folder + u'/' + m_name + QStringLiteral(".socket");
    // A socket file left by a copy that died; the lock says none listens.
    QLocalServer::removeServer(socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath))
        return;
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QByteArray request = socket->readLine();
                if (request == ComeForwardRequest) {
                    socket->write(ComeForwardAnswer);
                    socket->flush();
                    if (m_comeForward)
                        m_comeForward();
                }
                socket->disconnectFromServer();
            });
        }
    });
}

void SingleCopy::onComeForward(std::function<void()> comeForward)
{
    m_comeForward = std::move(comeForward);
}

} // namespace quorvane
