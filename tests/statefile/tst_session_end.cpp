// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SavedGrid.h"
#include "calculator/session/SessionEnd.h"
#include "tests/statefile/TestSupport.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// A copy of the saving tool at `program`, with the sample grid saved at
// `path` beside it.
bool toolBesideSampleGrid(const QString &program, const QString &path)
{
    // The tool reads and saves the grid in the folder of its own program, so the copy works on
    // `path` in the temporary folder; an empty optional from writeStateFile means the sample was
    // saved.
    return QFile::copy(QStringLiteral(STATEFILE_TOOL), program) && !writeStateFile(path, sampleGrid());
}

// The session manager's request to save, as the platform emits it. The
// connected handler never looks at the manager, so none is made here.
void emitCommitDataRequest()
{
    const QMetaMethod signal = QMetaMethod::fromSignal(&QGuiApplication::commitDataRequest);
    // Slot 0 is for a return value and slot 1 for the QSessionManager argument; both are left
    // null.
    void *arguments[] = {nullptr, nullptr};
    // activate takes the signal's index within the class that declares it, not its global method
    // index.
    QMetaObject::activate(qGuiApp, signal.enclosingMetaObject(),
                          signal.methodIndex() - signal.enclosingMetaObject()->methodOffset(), arguments);
}

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // A no-op callback replaces the last one, whose lambda holds references to locals of a
        // test that has ended.
        watchSessionEnd([] {});
    }

    void closesOnce_data();
    void closesOnce();
    void requestDuringTheCloseStartsNoSecond();
    void furtherSignalDuringTheCloseEndsAtOnce_data();
    void furtherSignalDuringTheCloseEndsAtOnce();
    void laterCallReplacesTheCallback();
    void fileSizeSignalIsIgnored();
    void signalSavesTheGridOfARunningProgram_data();
    void signalSavesTheGridOfARunningProgram();
    void abruptEndSavesTheGrid_data();
    void abruptEndSavesTheGrid();
};

void TestSessionEnd::closesOnce_data()
{
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<bool>("commitData");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM} << false;
    QTest::newRow("SIGHUP") << QList<int>{SIGHUP} << false;
    QTest::newRow("SIGINT") << QList<int>{SIGINT} << false;
    QTest::newRow("SIGQUIT") << QList<int>{SIGQUIT} << false;
    QTest::newRow("session asks to save") << QList<int>() << true;
    QTest::newRow("burst of SIGTERM and SIGHUP") << QList<int>{SIGTERM, SIGHUP, SIGTERM} << false;
}

void TestSessionEnd::closesOnce()
{
    QFETCH(QList<int>, sent);
    QFETCH(bool, commitData);
    int closes = 0;
    watchSessionEnd([&] { ++closes; });
    for (int signal : sent)
        QCOMPARE(::raise(signal), 0);
    // Nothing runs inside the signal handler: the close waits for the loop.
    QCOMPARE(closes, 0);
    if (commitData)
        emitCommitDataRequest();
    // QTRY_COMPARE runs the event loop, which is where the close is carried out.
    QTRY_COMPARE(closes, 1);
    // Waits on so that a burst of three signals, or a duplicate request, has time to show as a
    // second close.
    QTest::qWait(50);
    QCOMPARE(closes, 1);
}

void TestSessionEnd::requestDuringTheCloseStartsNoSecond()
{
    int closes = 0;
    watchSessionEnd([&] {
        ++closes;
        // As while a message box of the close is open.
        emitCommitDataRequest();
        // Runs the event loop inside the close, so the request above is handled while the close is
        // still going and must not start another.
        QTest::qWait(100);
    });
    ::raise(SIGHUP);
    QTRY_COMPARE(closes, 1);
    QTest::qWait(100);
    QCOMPARE(closes, 1);
}

void TestSessionEnd::furtherSignalDuringTheCloseEndsAtOnce_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("SIGTERM, SIGTERM") << int(SIGTERM) << int(SIGTERM);
    QTest::newRow("SIGTERM, SIGINT") << int(SIGTERM) << int(SIGINT);
    QTest::newRow("SIGQUIT, SIGHUP") << int(SIGQUIT) << int(SIGHUP);
}

// While the close waits (as the box of a failed save does), a further
// signal ends the process at once, by that signal.
void TestSessionEnd::furtherSignalDuringTheCloseEndsAtOnce()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QProcess tool;
    tool.start(QStringLiteral(STATEFILE_TOOL), {QStringLiteral("hold")});
    QVERIFY(tool.waitForStarted(60000));
    QVERIFY(tool.waitForReadyRead(60000));
    // Reading "ready" first makes sure the handlers are set up before the first signal comes.
    QCOMPARE(tool.readLine().trimmed(), QByteArray("ready"));
    QCOMPARE(::kill(pid_t(tool.processId()), first), 0);
    QVERIFY(tool.waitForReadyRead(60000));
    // The tool has printed "closing" and now sits in an event loop that never ends, as a message
    // box would.
    QCOMPARE(tool.readLine().trimmed(), QByteArray("closing"));
    QCOMPARE(::kill(pid_t(tool.processId()), second), 0);
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitStatus(), QProcess::CrashExit);
    // After a crash, QProcess reports the number of the killing signal as the exit code, so this
    // proves the second signal ended the process.
    QCOMPARE(tool.exitCode(), second);
}

void TestSessionEnd::laterCallReplacesTheCallback()
{
    int first = 0;
    int second = 0;
    // Only the latest callback stays registered.
    watchSessionEnd([&] { ++first; });
    watchSessionEnd([&] { ++second; });
    ::raise(SIGTERM);
    QTRY_COMPARE(second, 1);
    QCOMPARE(first, 0);
}

void TestSessionEnd::fileSizeSignalIsIgnored()
{
    struct sigaction reset { };
    // Resets SIGXFSZ to its default first, so SIG_IGN below can only have come from
    // watchSessionEnd; ignored, a write past RLIMIT_FSIZE fails with EFBIG rather than killing the
    // process.
    reset.sa_handler = SIG_DFL;
    QCOMPARE(::sigaction(SIGXFSZ, &reset, nullptr), 0);
    watchSessionEnd([] {});
    struct sigaction current { };
    QCOMPARE(::sigaction(SIGXFSZ, nullptr, &current), 0);
    QVERIFY(current.sa_handler == SIG_IGN);
}

void TestSessionEnd::signalSavesTheGridOfARunningProgram_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestSessionEnd::signalSavesTheGridOfARunningProgram()
{
    QFETCH(int, signal);
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("statefile_tool"));
    const QString path = stateFilePath(folder.path());
    QVERIFY(toolBesideSampleGrid(program, path));

    QProcess tool;
    // In serve mode the tool types "7,25" into the first odds cell and saves only when the session
    // ends.
    tool.start(program, {QStringLiteral("serve"), QStringLiteral("7,25")});
    QVERIFY(tool.waitForStarted(60000));
    QVERIFY(tool.waitForReadyRead(60000));
    QCOMPARE(tool.readLine().trimmed(), QByteArray("ready"));
    QCOMPARE(::kill(pid_t(tool.processId()), signal), 0);
    QVERIFY(tool.waitForFinished(60000));
    // A normal exit with code 0 means the close saved without a problem and left through
    // QCoreApplication::exit.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);

    CalculatorGrid expected = sampleGrid();
    expected.oddsCells[0] = QStringLiteral("7,25");
    const CalculatorGrid saved = readStateFileChecked(path, CalculatorGrid()).grid;
    QCOMPARE(saved, expected);
}

void TestSessionEnd::abruptEndSavesTheGrid_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("crashes");
    QTest::addColumn<int>("exitCode");
    // std::exit(1) gives a normal exit with code 1, and the grid is still saved.
    QTest::newRow("exit inside the event loop") << "exit" << true << false << 1;
    // qFatal aborts the process, so it shows as a crash, yet the grid was saved before that.
    QTest::newRow("fatal error on the main thread") << "fatal" << true << true << 0;
    // The main thread may be changing the grid meanwhile: nothing is saved.
    QTest::newRow("fatal error on another thread") << "fatal-thread" << false << true << 0;
    // Returning from main is the close's business, which saved already.
    QTest::newRow("main returns") << "return" << false << false << 0;
}

void TestSessionEnd::abruptEndSavesTheGrid()
{
    QFETCH(QString, how);
    QFETCH(bool, saved);
    QFETCH(bool, crashes);
    QFETCH(int, exitCode);
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("statefile_tool"));
    const QString path = stateFilePath(folder.path());
    QVERIFY(toolBesideSampleGrid(program, path));

    QProcess tool;
    tool.start(program, {QStringLiteral("end"), how, QStringLiteral("7,25")});
    QVERIFY(tool.waitForFinished(60000));
    // The tool prints only a failed save's message, so any output means the save failed.
    QVERIFY2(tool.readAllStandardOutput().isEmpty(), "the save failed");
    QCOMPARE(tool.exitStatus(), crashes ? QProcess::CrashExit : QProcess::NormalExit);
    // An exit code means something only after a normal exit.
    if (!crashes)
        QCOMPARE(tool.exitCode(), exitCode);

    CalculatorGrid expected = sampleGrid();
    if (saved)
        expected.oddsCells[0] = QStringLiteral("7,25");
    // Reads under a Greek default locale, so the result is checked not to hinge on the C locale; C
    // is set back afterwards so later tests do not run under Greek.
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    const CalculatorGrid onDisk = readStateFileChecked(path, CalculatorGrid()).grid;
    QLocale::setDefault(QLocale::c());
    QCOMPARE(onDisk, expected);
}

// QTEST_MAIN makes a GUI application, which emitCommitDataRequest needs as qGuiApp.
QTEST_MAIN(TestSessionEnd)
#include "tst_session_end.moc"
