// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the stake limits: read at the start from their
// file beside the saved grid, kept there within half a second of a change
// and at the close, and a press's problem with them told.

#include "calculator/AnalysisWindow.h"
#include "calculator/MainWindow.h"
#include "calculator/MessageBoxes.h"
#include "calculator/core/SavedGrid.h"
#include "calculator/core/StakeLimitsFile.h"
#include "ui/UiTexts.h"

#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace quorvane {

namespace {

QString refusalInWords(const StakeLimitsReading &reading)
{
    switch (reading.refusal) {
    case StakeLimitsRefusal::None:
        break;
    case StakeLimitsRefusal::TooLarge:
        return FileTooLarge(reading.limit);
    case StakeLimitsRefusal::LineTooLong:
        return LineTooLong(reading.line, reading.limit);
    case StakeLimitsRefusal::NotOurFormat:
        return NotStakeLimitsFile(reading.line);
    case StakeLimitsRefusal::Unreadable:
        return FileUnreadable(reading.reason);
    case StakeLimitsRefusal::UntrustedLink:
        return OtherUsersLink(reading.uid);
    }
    return QString();
}

} // namespace

void MainWindow::buildLimits()
{
    // The file lies beside the saved grid, wherever the grid's rules put it.
    m_limitsPath = stakeLimitsFilePath(m_savedGrid.location());
    const StakeLimitsReading reading = readStakeLimitsFile(m_limitsPath);
    m_limits = reading.limits;

    m_limitsSaveSoon = new QTimer(this);
    m_limitsSaveSoon->setSingleShot(true);
    m_limitsSaveSoon->setInterval(500);
    connect(m_limitsSaveSoon, &QTimer::timeout, this, [this] {
        const std::optional<QString> failure = saveLimits();
        // No box while the user types: said once on standard error until a
        // save succeeds again; the close shows a failure in a box.
        if (failure && !m_limitsKeepFailed) {
            const QByteArray line = failure->toUtf8() + '\n';
            std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
            std::fflush(stderr);
        }
        m_limitsKeepFailed = failure.has_value();
    });

    if (reading.refusal == StakeLimitsRefusal::None)
        return;
    const QString reason = refusalInWords(reading);
    QString notice;
    if (reading.refusal == StakeLimitsRefusal::UntrustedLink) {
        // Not the user's: neither read nor moved, and no save replaces it.
        notice = FileNotRead(m_limitsPath, reason);
    } else if (const std::optional<QString> aside = moveAside(m_limitsPath)) {
        // Never written over unread: kept beside itself under another name.
        notice = FileNotReadMovedAside(m_limitsPath, reason, *aside);
    } else {
        m_limitsRefusedInPlace = true;
        notice = FileNotReadLeftInPlace(m_limitsPath, reason);
    }
    QTimer::singleShot(0, this, [this, notice] {
        showMessageBox(this, {ErrorTitle(), paddedPrompt(notice), MessageButtons::Ok, MessageAnswer::Ok});
    });
}

void MainWindow::setLimits(const StakeLimits &limits)
{
    if (limits == m_limits)
        return;
    m_limits = limits;
    if (m_analysis)
        m_analysis->showLimits(limits);
    showStepStrip();
    m_limitsUnsaved = true;
    m_limitsSaveSoon->start();
}

void MainWindow::showLimitProblem(const LimitedPressResult &result)
{
    QList<int> rows;
    for (int row : result.rows)
        rows << row + 1;
    showMessageBox(this,
                   {ErrorTitle(),
                    paddedPrompt(StakeLimitNote(int(result.problem), int(result.field), rows, result.amount)),
                    MessageButtons::Ok, MessageAnswer::Ok});
    // The limit to mend has the focus where it is typed.
    if (m_analysis && m_analysis->isVisible() && !result.rows.empty())
        m_analysis->focusLimit(result.rows.front(), result.field);
}

std::optional<QString> MainWindow::saveLimits()
{
    m_limitsSaveSoon->stop();
    if (!m_limitsUnsaved || m_limitsPath.isEmpty())
        return std::nullopt; // without a place for the grid, the grid's message tells
    if (m_savedGrid.location().inUserDataFolder)
        makePrivateFolder(QFileInfo(m_limitsPath).path());
    if (m_limitsRefusedInPlace) {
        const QFileInfo refused(m_limitsPath);
        if (!moveAside(m_limitsPath) && (refused.exists() || refused.isSymLink()))
            return FileNotSavedOldKept(m_limitsPath);
        m_limitsRefusedInPlace = false;
    }
    const std::optional<StakeLimitsWriteProblem> problem = writeStakeLimitsFile(m_limitsPath, m_limits);
    if (!problem) {
        m_limitsUnsaved = false;
        return std::nullopt;
    }
    switch (problem->failure) {
    case StakeLimitsWriteFailure::NoPlace:
        return std::nullopt;
    case StakeLimitsWriteFailure::UntrustedLink:
        return FileNotSaved(m_limitsPath, OtherUsersLink(problem->uid));
    case StakeLimitsWriteFailure::NotRegularFile:
        return FileNotSaved(m_limitsPath, NotRegularFile(FileKind::Special));
    case StakeLimitsWriteFailure::System:
        break;
    }
    return FileNotSaved(m_limitsPath, problem->reason);
}

} // namespace quorvane
