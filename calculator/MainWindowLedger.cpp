// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the ledger: recording the calculation shown and
// opening the ledger's window.

#include "calculator/ExchangeWindow.h"
#include "calculator/GridCell.h"
#include "calculator/LedgerWindow.h"
#include "calculator/MainWindow.h"
#include "ui/UiTexts.h"

#include <QDateTime>
#include <QLabel>

namespace quorvane {

namespace {

// The calculation's name as the command line spells it.
QString modeOf(PressResult (*press)(CalculatorGrid &, const StakeStep &))
{
    using Press = PressResult (*)(CalculatorGrid &, const StakeStep &);
    // The casts choose the overloads with the press signature, so the pointers can be compared.
    // Any other pointer, null included, is named "alternative".
    if (press == static_cast<Press>(&pressDutch))
        return QStringLiteral("dutch");
    if (press == static_cast<Press>(&pressFixedReturns))
        return QStringLiteral("tolvan");
    return QStringLiteral("alternative");
}

} // namespace

// When the ledger is shown, the toggle closes it. Otherwise it is built on first use from the
// ledger file, then shown, raised and focused.
void MainWindow::toggleLedger()
{
    if (m_ledger && m_ledger->isVisible()) {
        m_ledger->close();
        return;
    }
    if (!m_ledger) {
        LedgerOpening opening = LedgerStore::open(ledgerFilePath());
        m_ledger = std::make_unique<LedgerWindow>(std::move(opening.store));
        // A notice from opening the store, if there is one, goes to the new window's status line.
        if (opening.notice)
            m_ledger->status()->setText(*opening.notice);
    }
    m_ledger->show();
    m_ledger->raise();
    m_ledger->activateWindow();
}

void MainWindow::recordInLedger()
{
    // What the cells show, to the cent: each row with a stake.
    LedgerBet bet;
    QStringList labels;
    // Row selections count only the rows recorded, not grid rows. With stakes in rows 2 and 4, the
    // selections are 0 and 1.
    for (int i = 0; i < RowCount; ++i) {
        const std::optional<qint64> stake = cellCents(stakeCells[i]->text());
        const std::optional<QString> odds = exactOddsText(oddsCells[i]->text());
        // A row is skipped when its stake does not parse, is zero or negative, or its odds are not
        // exact. For example, a stake of "0" leaves the row out.
        if (!stake || *stake <= 0 || !odds)
            continue;
        LedgerRow row;
        row.selection = int(bet.rows.size());
        row.label = labelCells[i]->text();
        row.oddsTyped = oddsCells[i]->text();
        row.odds = *odds;
        // Commission that is not an exact decimal is recorded as an empty string rather than
        // dropping the row.
        row.commission = exactDecimalText(commissionCells[i]->text()).value_or(QString());
        row.stakeCents = *stake;
        bet.rows.push_back(row);
        if (!row.label.trimmed().isEmpty())
            labels << row.label.trimmed();
    }
    // The ledger is shown before the empty check, so that the "nothing to record" notice appears
    // on a visible status line.
    if (!m_ledger)
        toggleLedger();
    else if (!m_ledger->isVisible())
        toggleLedger();
    if (bet.rows.empty()) {
        m_ledger->status()->setText(LedgerNothingToRecord());
        return;
    }
    // Local time to the second, with no zone.
    bet.placed = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    bet.event = labels.join(QStringLiteral(", "));
    // The mode names the last calculation pressed, not the one whose stakes the cells show.
    bet.mode = modeOf(m_lastPress);
    bet.step = m_step.settingText();
    m_ledger->record(bet);
}

void MainWindow::recordExchangeInLedger()
{
    if (!m_exchange)
        return;
    const ExchangeInput &input = m_exchange->calculatedInput();
    const ExchangeResult &result = m_exchange->result();
    LedgerBet bet;
    QStringList labels;
    // A stake or liability that does not parse is recorded as zero cents.
    const auto cents = [](const QString &text) { return cellCents(text).value_or(0); };
    for (const ExchangeRowResult &shown : result.rows) {
        // A result row whose inputRow lies outside the input rows is skipped.
        if (shown.inputRow < 0 || shown.inputRow >= int(input.rows.size()))
            continue;
        const ExchangeRowInput &typed = input.rows[size_t(shown.inputRow)];
        // The selection is the count of labels before this one. In back-and-lay mode the back row
        // and its lay row share one selection.
        const int selection = int(labels.size());
        labels << shown.label;
        if (input.mode == ExchangeMode::BackAndLay) {
            LedgerRow back;
            back.selection = selection;
            back.label = shown.label;
            back.oddsTyped = typed.backOdds;
            back.odds = exactOddsText(typed.backOdds).value_or(QString());
            // Both free-stake kinds map to their own ledger kinds; any other back kind becomes a
            // plain Back.
            back.kind = typed.backKind == BackBetKind::FreeStakeNotReturned ? LedgerRowKind::FreeStakeNotReturned
                : typed.backKind == BackBetKind::FreeStakeReturned          ? LedgerRowKind::FreeStakeReturned
                                                                            : LedgerRowKind::Back;
            back.stakeCents = cents(typed.backStake);
            bet.rows.push_back(back);
        }
        LedgerRow row;
        row.selection = selection;
        row.label = shown.label;
        row.oddsTyped = typed.odds;
        row.odds = exactOddsText(typed.odds).value_or(QString());
        row.kind = input.mode == ExchangeMode::BackDutch ? LedgerRowKind::Back : LedgerRowKind::Lay;
        row.atExchange = true;
        row.stakeCents = cents(shown.stake);
        row.liabilityCents = cents(shown.liability);
        bet.rows.push_back(row);
    }
    if (!m_ledger || !m_ledger->isVisible())
        toggleLedger();
    // A result with a problem records nothing, even when it has rows.
    if (bet.rows.empty() || result.problem != ExchangeProblem::None) {
        m_ledger->status()->setText(LedgerNothingToRecord());
        return;
    }
    // Indexed by the integer value of ExchangeMode, so this order must follow the declaration
    // order of that enum.
    static const QString modes[] = {QStringLiteral("lay-liability"), QStringLiteral("lay-stake"),
                                    QStringLiteral("exchange-dutch"), QStringLiteral("back-lay")};
    bet.placed = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    bet.event = labels.join(QStringLiteral(", "));
    bet.mode = modes[int(input.mode)];
    bet.step = input.step.settingText();
    // A blank commission, or one that is not an exact decimal, leaves the market rate empty.
    bet.marketRate
        = input.commission.trimmed().isEmpty() ? QString() : exactDecimalText(input.commission).value_or(QString());
    m_ledger->record(bet);
}

} // namespace quorvane
