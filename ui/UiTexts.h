// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text the program shows its user, in one place and marked for Qt's
// translation tools (lupdate over ui/ finds them): the Greek of the program
// as it stands, or what a translator installed for the user's language gives.
// Each is looked up when asked for, so a translator installed at the start is
// in force for every window. The saved grid's own text is file format, kept
// in the core and never translated.

#include "calculator/core/FileProblem.h"
#include "quorvane_version.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace quorvane {

// Facts of the product, the same in every language.
inline const QString VersionText = QStringLiteral("ver ") + QLatin1String(build::Version);
inline const QString MakerWebAddress = QStringLiteral("www.example.com");

// The main window MainWindow: its caption, the bottom strip versionStrip, the column
// headings above the grid and the heading of the required capital.
QString MainCaption();
QString VersionStrip();
QString LabelHeading();           // labelHeading, over labelCells
QString OddsHeading();            // oddsHeading, over oddsCells
QString WantedReturnHeading();    // wantedReturnHeading, over wantedReturnCells
QString CommissionHeading();      // commissionHeading, over commissionCells
QString StakeHeading();           // stakeHeading, over stakeCells
QString ProfitHeading();          // profitHeading, over profitCells
QString RequiredCapitalHeading(); // requiredCapitalHeading, beside requiredCapitalCell
// The six column headings above (label to profit) as the program's own
// Greek, whatever the language shown: a table copied under either reads back.
QStringList SourceColumnHeadings();
// The tooltips of the headings, in the same order (requiredCapitalHeading has none).
QString LabelHeadingTip();
QString OddsHeadingTip();
QString WantedReturnHeadingTip();
QString CommissionHeadingTip();
QString StakeHeadingTip();
QString ProfitHeadingTip();
// The tick boxes fixedReturnBoxes.
QString FixedValueTip();
// The buttons' captions and tooltips.
QString TolvanCaption();
QString TolvanTip();
QString AlternativeCaption();
QString AlternativeTip();
QString DutchCaption();
QString DutchTip();
QString AboutCaption();
QString AboutTip();
QString HelpCaption();
QString HelpTip();
QString ClearCaption();
QString ClearTip();
// The pin pin.
QString PinTip();
// The pin's note where the desktop cannot keep a window on top.
QString OnTopNotOfferedNote();
// The cells' own entries below the standard ones of their context menu.
QString CopyTableAction();
QString AnalysisAction();
// The note at a cell whose typed or pasted text was cut to `limit` characters.
QString CellCutNote(int limit);
// The note at a cell when a paste left lines or fields out; empty when it
// left nothing out.
QString PasteLeftOutNote(int linesLeftOut, int fieldsLeftOut);

// The message boxes: titles, and prompts with 25 blanks either side.
QString paddedPrompt(const QString &text);
QString ErrorTitle();
QString ClearTitle();
// A cell of odds, wanted return or commission that is no number or negative.
QString promptA();
// The same, or a capital that is empty, no number or negative.
QString promptB();
// After prompt A or B when the cell to mend holds a number written with the
// other decimal mark: names the user's mark.
QString DecimalMarkNote(const QString &separator);
// The fixed rows leave no result.
QString promptNoResult();
// The question before "Clear" empties the grid.
QString promptClear();

// Names and descriptions for screen readers. The row names take the row's
// number, from 1, as %1.
QString RowLabelName();
QString RowPreviousName();
QString RowNextName();
QString RowOddsName();
QString RowWantedReturnName();
QString RowFixedValueName();
QString RowCommissionName();
QString RowStakeName();
QString RowProfitName();
QString CapitalName();
QString RequiredCapitalName();
QString CalculationsPanelName();
QString AlwaysOnTopName();
QString GainInWords();
QString LossInWords();

// The analysis window, and the headings that the copied table shares with it.
QString AnalysisTitle();
QString BookPercentHeading();
QString StakeStepHeading();
// "Book percentage: …", with a dash when there is none.
QString BookPercentLine(const QString &percent);
QString EveryOutcomeWins();
QString StepAsTyped();
QString StepOtherAmount();
// Beside another amount that is no step.
QString StepAmountRefused();
// The headings of the analysis rows: label, stake, return, profit, profit %.
QString AnalysisColumnHeading(int column);
// The captions of the totals, in the window's order.
QString AnalysisTotalCaption(int total);

// The exchange calculator's columns and closing lines, shared by its window
// and its copied table.
enum class ExchangeHeading {
    Label,
    Odds,
    Stake,
    Liability,
    Result,
    AfterCommission,
    BackOdds,  // a matched pair: the bookmaker's odds
    BackStake, // the bookmaker's stake
    BackKind,
    LayOdds,
    LayStake,
    BackWins, // the pair's result when the back bet wins
    LayWins,  // the pair's result when the lay wins
};
QString ExchangeColumnHeading(ExchangeHeading heading);
// The same as the program's own Greek, whatever the language shown.
QString SourceExchangeColumnHeading(ExchangeHeading heading);
QString ExchangeNoneWinsCaption();
QString ExchangeTotalCaption();
QString ExchangeLowestCaption();
QString ExchangeCommissionCaption();
// The kinds of back bet in their order: normal, free with the stake not
// returned, free with the stake returned.
inline constexpr int ExchangeBackKindCount = 3;
QString ExchangeBackKindName(int kind);
// The same as the program's own Greek, whatever the language shown.
QString SourceExchangeBackKindName(int kind);

// The exchange window: its title, the cells' menu entry that opens it, the
// modes, the amount's caption, the totals, the names for screen readers (a
// row's takes the row's number, from 1) and the notes for a problem to mend.
// Its column headings are the copied table's, above.
QString ExchangeTitle();
QString ExchangeAction();
QString ExchangeModeHeading();
// In the order of ExchangeMode.
QString ExchangeModeName(int mode);
// The amount's caption in each mode; empty where the mode has no amount.
QString ExchangeAmountCaption(int mode);
QString CalculateCaption();
// The window's totals: the stakes, the liabilities, the worst outcome.
inline constexpr int ExchangeWindowTotalCount = 3;
QString ExchangeWindowTotalCaption(int total);
// "HEADING, σημείο ROW" for a control of a row.
QString ExchangeRowName(const QString &heading, int row);
// A problem of ExchangeProblem's order, about the field named `field`.
QString ExchangeProblemNote(int problem, const QString &field);
// A file of the exchange window that is not its format (line `line`).
QString NotExchangeFile(int line);

// Why the stake limits leave no stakes, in StakeLimitProblem's order:
// `field` in StakeLimitField's order, `rows` the rows it is about (from 1),
// `amount` by how much they miss.
QString StakeLimitNote(int problem, int field, const QList<int> &rows, const QString &amount);
// The analysis window's cells of the stake limits, in StakeLimitField's
// order from 1: their headings and, for screen readers, their names on row
// `row` (from 1).
QString StakeLimitHeading(int field);
QString StakeLimitName(int field, int row);
// The bottom strip's mention that limits act on "Dutch" and "Tolvan".
QString StakeLimitsInForce();
// What an outcome loses when the limits leave its return below the stakes'
// sum: by its label, or by its row (from 1) when it has none.
QString OutcomeLoses(const QString &label, const QString &loss);
QString RowOutcomeLoses(int row, const QString &loss);
// A file of the stake limits that is not its format (line `line`).
QString NotStakeLimitsFile(int line);

// The About and Help windows.
QString AboutTitle();
// The About window's credits from the line under the program's name on:
// product and version, maker, support and contacts. Names and addresses are
// the same in every language.
QStringList AboutCredits();
QString HelpTitle();
QString HelpNextCaption();

// The saved grid's notices and errors; paths are shown with the system's separators.
QString FileNotSaved(const QString &path, const QString &reason);
QString GridNotSavedNoDataFolder();
QString FileNotSavedOldKept(const QString &path);
QString FileNotRead(const QString &path, const QString &reason);
QString FileNotReadMovedAside(const QString &path, const QString &reason, const QString &aside);
QString FileNotReadLeftInPlace(const QString &path, const QString &reason);
QString FileNotReadKeptElsewhere(const QString &path, const QString &reason, const QString &keptAt);
// Reasons, for the texts above.
QString NotRegularFile(FileKind kind);
QString LinkToNotRegularFile(const QString &target, FileKind kind);
QString OtherUsersLink(unsigned uid);
QString FileTooLarge(qint64 limit);
QString FileUnreadable(const QString &reason);
QString LineTooLong(int line, qint64 limit);
// A data or settings folder that is not the user's own, said once at start;
// `home` is the user's home from the user database, used instead.
QString UserFolderNotOwn(const QString &folder, unsigned owner, const QString &home);
// The settings file's notices: at start when it was refused, once per run
// when a change could not be written.
QString SettingsNotReadMovedAside(const QString &path, const QString &reason, const QString &aside);
QString SettingsNotReadLeftInPlace(const QString &path, const QString &reason);
QString SettingsNotSaved(const QString &path, const QString &reason);

// The one line written to the terminal when no display can be opened;
// `display` is DISPLAY, empty when unset.
QString NoDisplayLine(const QString &display);
// The same for the display named by the command line's -display.
QString NoDisplayArgumentLine(const QString &display);
// The same for the Wayland display tried, WAYLAND_DISPLAY or Wayland's default.
QString NoWaylandDisplayLine(const QString &display);
// The line when no window platform asked for exists: `platform` as asked,
// `source` where it was asked ("-platform bogus", "QT_QPA_PLATFORM=bogus"),
// `available` the platforms there are, as one list.
QString UnknownPlatformLine(const QString &platform, const QString &source, const QString &available);

// The analysis window under a book below 100 %: the rows shown all win, and
// any outcome of the event that is not among them loses every stake, the
// stakes' sum `staked` (no amount while there are no stakes).
QString ChosenOutcomesWin();
QString OtherOutcomesLose(const QString &staked);

// The copied table's heading over the fixed-return ticks (1 or 0).
QString FixedReturnHeading();

} // namespace quorvane

namespace quorvane {

// The ledger of bets placed.
QString LedgerNotOpened(const QString &path, const QString &reason);
QString LedgerMovedAside(const QString &path, const QString &reason, const QString &aside);
QString LedgerLaterLayout(int version);

} // namespace quorvane

namespace quorvane {

// The ledger's window and the actions that record a calculation.
QString LedgerTitle();
QString LedgerFromLabel();
QString LedgerToLabel();
QString LedgerSearchLabel();
QString LedgerExportButton();
QString LedgerImportButton();
QString LedgerTableName();
enum class LedgerColumn { Placed, Event, Mode, Staked, Settlement, Profit, Commission, Balance };
QString LedgerColumnHeading(LedgerColumn column);
QString LedgerOpen();
QString LedgerVoid();
QString LedgerNoneWins();
QString LedgerWins(const QString &label);
// A calculation as the book keeps it ("dutch", "back-lay") in the words of
// the window it came from: a button's caption or an exchange mode's name;
// a name the program does not know is shown as it is.
QString LedgerModeName(const QString &mode);
// Money texts in the user's form; `roi` in percent or empty when nothing was staked.
QString LedgerTotals(const QString &staked, const QString &returned, const QString &profit, const QString &roi,
                     const QString &commission, const QString &drawdown);
QString LedgerCumulativeTitle();
QString LedgerMonthlyTitle();
QString LedgerExported(int bets, const QString &path);
QString LedgerImported(int bets);
// `lines`: the line numbers of the file that cannot be read, as one list.
QString LedgerImportRefused(const QString &lines);
QString LedgerFileFailed(const QString &path, const QString &reason);
QString LedgerCsvFilter();
QString LedgerNotWritten(const QString &reason);
QString RecordInLedgerAction();
QString LedgerAction();
QString LedgerRecorded(const QString &event);
QString LedgerNothingToRecord();

} // namespace quorvane
