// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ExchangeWindow.h"

#include "calculator/DeadKeyShortcuts.h"
#include "calculator/ExchangeTable.h"
#include "calculator/GridCell.h"
#include "calculator/KeyPlaceShortcuts.h"
#include "calculator/PasteHistory.h"
#include "calculator/StakeStepChooser.h"
#include "calculator/core/ExchangeFile.h"
#include "calculator/core/SavedGrid.h"
#include "calculator/placement/BesideMainWindow.h"
#include "calculator/placement/WindowFrame.h"
#include "ui/UiTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <utility>

namespace quorvane {

namespace {

// Gives each mode its own bit, so a column's set of modes fits in one unsigned and is tested with
// a single AND. For example, a mode whose value is 2 gives 0b100. A mode's underlying value must
// stay below the width of unsigned.
constexpr unsigned modeBit(ExchangeMode mode)
{
    return 1u << unsigned(mode);
}
// Both lay modes. showMode uses this mask to decide whether the none-wins line shows, and
// ColumnRules uses it to show the liability column.
constexpr unsigned LayModes = modeBit(ExchangeMode::LayToLiability) | modeBit(ExchangeMode::LayForStake);
constexpr unsigned BackAndLayOnly = modeBit(ExchangeMode::BackAndLay);
// The union of the four modes' bits: a column with this mask is shown whatever mode is chosen.
constexpr unsigned EveryMode = LayModes | modeBit(ExchangeMode::BackDutch) | BackAndLayOnly;

// A column of the rows: its controls' object name, whether the user types
// in it (and a number), and the modes that show it.
struct ColumnRule {
    // Base of the object name of each control in the column; indexedName adds the row index to it.
    const char *name;
    // True for columns the user fills in. The back kind column is typed too, but buildRows always
    // makes it a combo box, never a cell.
    bool typed;
    // Passed to setTakesNumbers for typed cells only; result cells from resultCell do not use it.
    bool number;
    // A bitmask of modeBit values; showMode shows the column only when this mask holds the current
    // mode's bit.
    unsigned modes;
};
// clang-format off
const ColumnRule ColumnRules[ExchangeWindow::ColumnCount] = {
    {"label",        true,  false, EveryMode},
    {"backOdds",     true,  true,  BackAndLayOnly},
    {"backStake",    true,  true,  BackAndLayOnly},
    {"backKind",     true,  false, BackAndLayOnly},
    {"odds",         true,  true,  EveryMode},
    {"stake",        false, true,  EveryMode},
    {"liability",    false, true,  LayModes | BackAndLayOnly},
    {"firstBefore",  false, true,  EveryMode},
    {"firstAfter",   false, true,  EveryMode},
    {"secondBefore", false, true,  BackAndLayOnly},
    {"secondAfter",  false, true,  BackAndLayOnly},
};
// clang-format on

// A column's heading in `mode`: the copied table's.
QString headingOf(int column, ExchangeMode mode)
{
    using H = ExchangeHeading;
    // Only BackAndLay names the first result column after the back bet winning; the other modes
    // use the plain result heading.
    const bool pairs = mode == ExchangeMode::BackAndLay;
    const bool back = mode == ExchangeMode::BackDutch;
    // Neither after-commission column has a case, so both fall through to the shared heading at
    // the end. For example, the odds column reads Odds in BackDutch and LayOdds in the other three
    // modes.
    switch (column) {
    case ExchangeWindow::LabelColumn:
        return ExchangeColumnHeading(H::Label);
    case ExchangeWindow::BackOddsColumn:
        return ExchangeColumnHeading(H::BackOdds);
    case ExchangeWindow::BackStakeColumn:
        return ExchangeColumnHeading(H::BackStake);
    case ExchangeWindow::BackKindColumn:
        return ExchangeColumnHeading(H::BackKind);
    case ExchangeWindow::OddsColumn:
        return ExchangeColumnHeading(back ? H::Odds : H::LayOdds);
    case ExchangeWindow::StakeColumn:
        return ExchangeColumnHeading(back ? H::Stake : H::LayStake);
    case ExchangeWindow::LiabilityColumn:
        return ExchangeColumnHeading(H::Liability);
    case ExchangeWindow::FirstBeforeColumn:
        return ExchangeColumnHeading(pairs ? H::BackWins : H::Result);
    case ExchangeWindow::SecondBeforeColumn:
        return ExchangeColumnHeading(H::LayWins);
    }
    // Reached by FirstAfterColumn and SecondAfterColumn. namedWithColumnBefore lets their
    // accessible names tell the two apart.
    return ExchangeColumnHeading(H::AfterCommission);
}

// The results' columns after commission are named with the heading of the
// column before them, which tells which outcome.
bool namedWithColumnBefore(int column)
{
    // showMode joins these columns' accessible names as "<heading of the column before>, <this
    // heading lowercased>".
    return column == ExchangeWindow::FirstAfterColumn || column == ExchangeWindow::SecondAfterColumn;
}

// For example, indexedName("odds", 3) gives "odds(3)". The index here is 0-based, while the
// accessible names from showMode count rows from 1.
QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A cell wide enough for `characters` digits in the window's font.
void setCellWidth(QWidget *cell, int characters)
{
    // The width is measured with the cell's own font metrics: the advance of `characters` zeros
    // plus 12. For example, 7 digits gives the width of "0000000" plus 12.
    cell->setMinimumWidth(cell->fontMetrics().horizontalAdvance(QString(characters, u'0')) + 12);
}

// Builds a read-only result cell, shaded apart from typed cells, wide enough for 9 digits.
// `parent` owns it through Qt's parent-child ownership.
GridCell *resultCell(QWidget *parent)
{
    auto *cell = new GridCell(parent);
    cell->setReadOnly(true);
    QPalette colours = cell->palette();
    // Qt's lighter(106) makes the cell's base 6% brighter than the window colour, instead of the
    // default base that typed cells keep.
    colours.setColor(QPalette::Base, colours.color(QPalette::Window).lighter(106));
    cell->setPalette(colours);
    setCellWidth(cell, 9);
    return cell;
}

// Turns a refusal into the user's message, passing each refusal its own detail from the reading:
// limit, line, reason or uid.
QString refusalInWords(const ExchangeFileReading &reading)
{
    switch (reading.refusal) {
    case ExchangeFileRefusal::None:
        break;
    case ExchangeFileRefusal::TooLarge:
        return FileTooLarge(reading.limit);
    case ExchangeFileRefusal::LineTooLong:
        return LineTooLong(reading.line, reading.limit);
    case ExchangeFileRefusal::NotOurFormat:
        return NotExchangeFile(reading.line);
    case ExchangeFileRefusal::Unreadable:
        return FileUnreadable(reading.reason);
    case ExchangeFileRefusal::UntrustedLink:
        return OtherUsersLink(reading.uid);
    }
    // Reached for None, which breaks out of the switch, so a file that was read yields an empty
    // string.
    return QString();
}

} // namespace

GridCell *ExchangeWindow::RowControls::cell(Column column) const
{
    // Precondition: `column` is not BackKindColumn, whose control is a QComboBox. buildRows puts a
    // GridCell in every other column.
    return static_cast<GridCell *>(controls[column]);
}

QComboBox *ExchangeWindow::RowControls::backKind() const
{
    // The control buildRows always puts in BackKindColumn.
    return static_cast<QComboBox *>(controls[BackKindColumn]);
}

// m_step starts from the default input's step; readFile then replaces it through showInput.
ExchangeWindow::ExchangeWindow(const QString &filePath, bool makeFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_filePath(filePath)
    , m_makeFolder(makeFolder)
    , m_step(firstExchangeInput().step)
{
    setObjectName(QStringLiteral("Exchange"));
    setWindowTitle(ExchangeTitle());
    // A single paste history, shared by every typed row cell and used by pasteBlock to fill many
    // cells together.
    m_pasteHistory = new PasteHistory(this);

    // The rows may be more than a small screen (or a large scale) has room
    // for: the window keeps within the screen and scrolls.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(QMargins());
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The focus goes to the controls, and the view follows it.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // Holds the whole grid; the scroll area takes it over once the grid is built.
    m_contents = new QWidget(m_scroll);
    auto *grid = new QGridLayout(m_contents);
    buildChoices(grid);
    buildRows(grid);
    buildTotals(grid);
    m_note = new QLabel(m_contents);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette noteColours = m_note->palette();
    noteColours.setColor(QPalette::WindowText, QColor(160, 0, 0));
    m_note->setPalette(noteColours);
    // Room for two lines of a note is kept, so a note never makes the
    // window scroll.
    m_note->setMinimumHeight(2 * m_note->fontMetrics().lineSpacing());
    // The note spans every column on the first free line below the totals.
    grid->addWidget(m_note, grid->rowCount(), 0, 1, ColumnCount);
    // A stretching empty line below the note keeps the content at the top when the window is
    // taller than it needs.
    grid->setRowStretch(grid->rowCount(), 1);
    m_scroll->setWidget(m_contents);
    outer->addWidget(m_scroll);
    // Must run after every cell exists: buildKeys connects only the GridCells that findChildren
    // finds at that moment.
    buildKeys();

    // A debounce: changed() restarts this 500 ms single-shot timer on each edit. A burst of typing
    // therefore saves once, half a second after the last change.
    m_saveSoon.setSingleShot(true);
    m_saveSoon.setInterval(500);
    connect(&m_saveSoon, &QTimer::timeout, this, [this] {
        if (const std::optional<QString> failure = saveNow())
            setNote(*failure);
    });
    // showInput runs with m_showing set, so filling the controls from the file does not count as a
    // change to save.
    readFile();
    // A keyboard starts at the mode.
    m_mode->setFocus(Qt::OtherFocusReason);
}

ExchangeWindow::~ExchangeWindow() = default;

void ExchangeWindow::buildChoices(QGridLayout *layout)
{
    auto *modeCaption = new QLabel(ExchangeModeHeading(), m_contents);
    m_mode = new QComboBox(m_contents);
    m_mode->setObjectName(QStringLiteral("mode"));
    m_mode->setAccessibleName(ExchangeModeHeading());
    // mode() casts the combo's index straight to ExchangeMode, so these items must be added in the
    // enum's order.
    for (int mode = 0; mode < 4; ++mode)
        m_mode->addItem(ExchangeModeName(mode));
    modeCaption->setBuddy(m_mode);
    // A new mode changes the visible columns, and the result on show belongs to the old mode, so
    // it is cleared and a save is scheduled.
    connect(m_mode, &QComboBox::currentIndexChanged, this, [this] {
        showMode();
        clearResult();
        changed();
    });

    // Made in the Tab order: the mode, the step, the amount, the commission.
    m_stepChooser = new StakeStepChooser(false, m_step, m_contents);
    m_stepChooser->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_stepChooser, &StakeStepChooser::stepChosen, this, [this](const StakeStep &step) {
        m_step = step;
        changed();
        // Results shown are results of the step in force.
        if (!m_result.rows.empty())
            calculate();
    });

    m_amountCaption = new QLabel(m_contents);
    m_amount = new GridCell(m_contents);
    m_amount->setObjectName(QStringLiteral("amount"));
    m_amountCaption->setBuddy(m_amount);
    auto *commissionCaption = new QLabel(ExchangeCommissionCaption(), m_contents);
    m_commission = new GridCell(m_contents);
    m_commission->setObjectName(QStringLiteral("commission"));
    m_commission->setAccessibleName(ExchangeCommissionCaption());
    commissionCaption->setBuddy(m_commission);
    for (GridCell *cell : {m_amount, m_commission}) {
        cell->setTakesNumbers(true);
        setCellWidth(cell, 10);
        // The room left on their line goes to its end, not to the cells.
        cell->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Fixed at the minimum width that setCellWidth set from 10 digits, so the cell neither
        // grows nor shrinks with the window.
        cell->setFixedWidth(cell->minimumWidth());
        // Enter in the amount or the commission calculates.
        connect(cell, &QLineEdit::returnPressed, this, &ExchangeWindow::calculate);
        // Each edit schedules a save. Text set by showInput also emits this signal, but changed()
        // ignores it while m_showing holds.
        connect(cell, &QLineEdit::textChanged, this, &ExchangeWindow::changed);
    }
    m_calculate = new QPushButton(CalculateCaption(), m_contents);
    m_calculate->setObjectName(QStringLiteral("calculate"));
    connect(m_calculate, &QPushButton::clicked, this, &ExchangeWindow::calculate);

    // Two lines above the rows: the mode and the step; the amount, the
    // commission and the button.
    auto *first = new QHBoxLayout;
    first->addWidget(modeCaption);
    first->addWidget(m_mode);
    first->addSpacing(24);
    first->addWidget(m_stepChooser);
    first->addStretch();
    auto *second = new QHBoxLayout;
    second->addWidget(m_amountCaption);
    second->addWidget(m_amount);
    second->addSpacing(24);
    second->addWidget(commissionCaption);
    second->addWidget(m_commission);
    second->addSpacing(24);
    second->addWidget(m_calculate);
    second->addStretch();
    layout->addLayout(first, 0, 0, 1, ColumnCount);
    layout->addLayout(second, 1, 0, 1, ColumnCount);
}

void ExchangeWindow::buildRows(QGridLayout *layout)
{
    constexpr int HeadingLine = 2;
    for (int column = 0; column < ColumnCount; ++column) {
        m_headings[column] = new QLabel(m_contents);
        m_headings[column]->setAlignment(Qt::AlignCenter);
        m_headings[column]->setWordWrap(true);
        layout->addWidget(m_headings[column], HeadingLine, column);
    }
    // Every row gets a control in every column, whatever the mode. showMode only hides the unused
    // ones, so input() can read the back fields in any mode.
    for (int i = 0; i < ExchangeRowCount; ++i) {
        for (int column = 0; column < ColumnCount; ++column) {
            const ColumnRule &rule = ColumnRules[column];
            QWidget *control = nullptr;
            // The combo's index is read back in input() as a BackBetKind, so the items follow that
            // enum's order.
            if (column == BackKindColumn) {
                auto *kinds = new QComboBox(m_contents);
                for (int kind = 0; kind < ExchangeBackKindCount; ++kind)
                    kinds->addItem(ExchangeBackKindName(kind));
                connect(kinds, &QComboBox::currentIndexChanged, this, &ExchangeWindow::changed);
                control = kinds;
            } else if (rule.typed) {
                auto *cell = new GridCell(m_contents);
                cell->setTakesNumbers(rule.number);
                cell->setPasteHistory(m_pasteHistory);
                // Labels get room for 11 characters and numbers for 7.
                setCellWidth(cell, column == LabelColumn ? 11 : 7);
                // A column is typed row after row with Enter or the arrows.
                cell->setStepsInColumn(true);
                // A step past the first or last row is ignored. Otherwise the same column's cell
                // in the target row takes the focus with its text selected, so typing replaces it.
                // For example, rows = 1 from row index 2 goes to row index 3.
                connect(cell, &GridCell::columnStepRequested, this, [this, column, i](int rows) {
                    if (i + rows < 0 || i + rows >= ExchangeRowCount)
                        return;
                    GridCell *next = m_rows[i + rows].cell(Column(column));
                    next->setFocus(Qt::OtherFocusReason);
                    next->selectAll();
                });
                // Only the label and odds columns spread a multi-line paste over the rows below;
                // pasteBlock gets the column and the starting row.
                if (column == LabelColumn || column == OddsColumn) {
                    cell->setSpreadsPastes(true);
                    connect(cell, &GridCell::blockPasted, this,
                            [this, column, i](const QString &text) { pasteBlock(Column(column), i, text); });
                }
                connect(cell, &QLineEdit::textChanged, this, &ExchangeWindow::changed);
                control = cell;
            } else {
                control = resultCell(m_contents);
            }
            // For example, "stake(0)" for the first row's stake cell.
            control->setObjectName(indexedName(rule.name, i));
            layout->addWidget(control, HeadingLine + 1 + i, column);
            // Stored by Column value, which cell() and backKind() rely on.
            m_rows[i].controls[column] = control;
        }
    }
}

void ExchangeWindow::buildTotals(QGridLayout *layout)
{
    // The none-wins line goes right below the last row.
    const int noneWinsLine = layout->rowCount();
    m_noneWinsCaption = new QLabel(ExchangeNoneWinsCaption(), m_contents);
    // LabelColumn is 0, so the caption spans every column before FirstBeforeColumn. The two
    // none-wins cells therefore sit under the first result pair.
    layout->addWidget(m_noneWinsCaption, noneWinsLine, LabelColumn, 1, FirstBeforeColumn, Qt::AlignRight);
    // Cell 0 is before commission and cell 1 after it, as showResult fills them from the NoneWins
    // outcome.
    for (int n = 0; n < 2; ++n) {
        m_noneWins[n] = resultCell(m_contents);
        m_noneWins[n]->setObjectName(QStringLiteral("noneWins%1").arg(n));
        layout->addWidget(m_noneWins[n], noneWinsLine, FirstBeforeColumn + n);
    }
    const int totalsLine = noneWinsLine + 1;
    // One line per total. The caption spans the columns before StakeColumn and the figure sits
    // under the stakes; showResult fills 0 with the total stake, 1 with the total liability and 2
    // with the lowest result after commission.
    for (int n = 0; n < int(m_totals.size()); ++n) {
        auto *caption = new QLabel(ExchangeWindowTotalCaption(n), m_contents);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_totals[n] = resultCell(m_contents);
        m_totals[n]->setObjectName(QStringLiteral("total%1").arg(n));
        m_totals[n]->setAccessibleName(ExchangeWindowTotalCaption(n));
        caption->setBuddy(m_totals[n]);
        layout->addWidget(caption, totalsLine + n, LabelColumn, 1, StakeColumn, Qt::AlignRight);
        layout->addWidget(m_totals[n], totalsLine + n, StakeColumn);
    }
}

void ExchangeWindow::buildKeys()
{
    // Every GridCell in the window, including the amount, the commission, the result cells and the
    // totals, so these keys work wherever the focus is.
    for (GridCell *cell : findChildren<GridCell *>()) {
        connect(cell, &GridCell::copyTableRequested, this, &ExchangeWindow::copyTable);
        connect(cell, &GridCell::analysisRequested, this, &ExchangeWindow::analysisRequested);
        // A cell's request is passed on as this window's toggleRequested.
        connect(cell, &GridCell::exchangeRequested, this, &ExchangeWindow::toggleRequested);
    }
    auto *keys = new KeyPlaceShortcuts(this);
    // Alt+X closes the window again, as it opens it from the main window;
    // Escape closes it as its close box does.
    keys->add({Qt::AltModifier, Qt::Key_X}, [this] { emit toggleRequested(); });
    keys->add({Qt::NoModifier, Qt::Key_Escape}, [this] { close(); });
    keys->add({Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C}, [this] { copyTable(); });
    keys->add({Qt::ControlModifier, Qt::Key_B}, [this] { emit recordRequested(); });
    // Both the main Return key and the keypad Enter calculate with Ctrl.
    keys->add({Qt::ControlModifier, Qt::Key_Return}, [this] { calculate(); });
    keys->add({Qt::ControlModifier, Qt::Key_Enter}, [this] { calculate(); });
    keys->addEditingKeys();
}

ExchangeMode ExchangeWindow::mode() const
{
    return ExchangeMode(m_mode->currentIndex());
}

void ExchangeWindow::showMode()
{
    // The raw index chooses the amount caption, while `bit` chooses the columns.
    const int shown = m_mode->currentIndex();
    const unsigned bit = modeBit(mode());
    const QString amountCaption = ExchangeAmountCaption(shown);
    m_amountCaption->setText(amountCaption);
    m_amount->setAccessibleName(amountCaption);
    // An empty caption for the mode hides both the amount and its caption.
    m_amountCaption->setVisible(!amountCaption.isEmpty());
    m_amount->setVisible(!amountCaption.isEmpty());
    for (int column = 0; column < ColumnCount; ++column) {
        // For example, the liability column's mask lacks BackDutch's bit, so it is hidden in
        // BackDutch.
        const bool visible = ColumnRules[column].modes & bit;
        const QString heading = headingOf(column, mode());
        m_headings[column]->setText(heading);
        m_headings[column]->setVisible(visible);
        // The after-commission columns borrow the heading before them, giving names such as
        // "<result heading>, <after-commission heading lowercased>" that tell the two outcomes
        // apart.
        const QString name = namedWithColumnBefore(column)
            ? headingOf(column - 1, mode()) + QStringLiteral(", ") + heading.toLower()
            : heading;
        for (int i = 0; i < ExchangeRowCount; ++i) {
            m_rows[i].controls[column]->setVisible(visible);
            // The number given to ExchangeRowName is 1-based, unlike the object names.
            m_rows[i].controls[column]->setAccessibleName(ExchangeRowName(name, i + 1));
        }
    }
    // The none-wins line shows only in the two lay modes.
    const bool lay = bit & LayModes;
    m_noneWinsCaption->setVisible(lay);
    for (int n = 0; n < 2; ++n) {
        m_noneWins[n]->setVisible(lay);
        // The names always come from LayToLiability's headings: Result for cell 0 and the
        // after-commission heading for cell 1.
        m_noneWins[n]->setAccessibleName(ExchangeNoneWinsCaption() + QStringLiteral(", ")
                                         + headingOf(FirstBeforeColumn + n, ExchangeMode::LayToLiability).toLower());
    }
    // The total liability is hidden in BackDutch, the one mode whose rows show no liability.
    m_totals[1]->setVisible(mode() != ExchangeMode::BackDutch);
    // Refits only once the window is shown and on a screen; before that, openBeside does the
    // fitting.
    if (isVisible() && screen())
        fitToScreen(screen()->availableGeometry(), frameMarginsOf(this));
}

ExchangeInput ExchangeWindow::input() const
{
    // One entry per window row, empty rows included, and the back fields are read even when
    // hidden. The input therefore always has exactly ExchangeRowCount rows.
    ExchangeInput input;
    input.mode = mode();
    input.amount = m_amount->text();
    input.commission = m_commission->text();
    input.step = m_step;
    for (const RowControls &row : m_rows) {
        input.rows.push_back({row.cell(LabelColumn)->text(), row.cell(OddsColumn)->text(),
                              row.cell(BackOddsColumn)->text(), row.cell(BackStakeColumn)->text(),
                              BackBetKind(row.backKind()->currentIndex())});
    }
    return input;
}

void ExchangeWindow::showInput(const ExchangeInput &input)
{
    // Set while the controls are filled, so changed() neither marks the window unsaved nor starts
    // the timer; it is cleared at the end, so later edits save.
    m_showing = true;
    // Emits currentIndexChanged only if the mode differs, which then clears the result shown.
    m_mode->setCurrentIndex(int(input.mode));
    m_amount->setText(input.amount);
    m_commission->setText(input.commission);
    // A step for which isTyped() holds is not kept: the default input's step takes its place, both
    // here and in the chooser.
    m_step = input.step.isTyped() ? firstExchangeInput().step : input.step;
    m_stepChooser->showStep(m_step);
    for (int i = 0; i < ExchangeRowCount; ++i) {
        // Rows the input lacks are emptied; input rows beyond ExchangeRowCount are ignored.
        const ExchangeRowInput row = i < int(input.rows.size()) ? input.rows[std::size_t(i)] : ExchangeRowInput{};
        m_rows[i].cell(LabelColumn)->setText(row.label);
        m_rows[i].cell(OddsColumn)->setText(row.odds);
        m_rows[i].cell(BackOddsColumn)->setText(row.backOdds);
        m_rows[i].cell(BackStakeColumn)->setText(row.backStake);
        m_rows[i].backKind()->setCurrentIndex(int(row.backKind));
    }
    // Called here because setCurrentIndex fires no signal when the mode is unchanged, and the
    // columns must still match it.
    showMode();
    m_showing = false;
}

void ExchangeWindow::calculate()
{
    // Keeps the exact input behind the result shown, so copyTable and calculatedInput() stay
    // paired with m_result even after later edits.
    m_calculated = input();
    m_result = calculateExchange(m_calculated);
    // showResult clears the note, so showProblem must come after it for its note to stay.
    showResult(m_result);
    if (m_result.problem != ExchangeProblem::None)
        showProblem(m_result);
}

void ExchangeWindow::clearResult()
{
    // An empty result blanks every result cell and the totals, and clears the note.
    m_result = ExchangeResult{};
    showResult(m_result);
}

void ExchangeWindow::showResult(const ExchangeResult &result)
{
    // Every column from StakeColumn onwards holds results, as the Column order places them.
    for (RowControls &row : m_rows) {
        for (int column = StakeColumn; column < ColumnCount; ++column)
            row.cell(Column(column))->clear();
    }
    for (GridCell *cell : m_noneWins)
        cell->clear();
    for (const ExchangeRowResult &row : result.rows) {
        // Result rows name their window row in inputRow and are placed by it, not by their
        // position; out-of-range rows are skipped.
        if (row.inputRow < 0 || row.inputRow >= ExchangeRowCount)
            continue;
        m_rows[row.inputRow].cell(StakeColumn)->setText(row.stake);
        m_rows[row.inputRow].cell(LiabilityColumn)->setText(row.liability);
    }
    for (const ExchangeOutcome &outcome : result.outcomes) {
        std::pair<GridCell *, GridCell *> cells{nullptr, nullptr};
        if (outcome.kind == OutcomeKind::NoneWins) {
            cells = {m_noneWins[0], m_noneWins[1]};
        } else if (outcome.row >= 0 && outcome.row < int(result.rows.size())) {
            const int inputRow = result.rows[std::size_t(outcome.row)].inputRow;
            if (inputRow < 0 || inputRow >= ExchangeRowCount)
                continue;
            // LayWins fills the second pair of columns; any other outcome for a row fills the
            // first pair.
            const bool second = outcome.kind == OutcomeKind::LayWins;
            cells = {m_rows[inputRow].cell(second ? SecondBeforeColumn : FirstBeforeColumn),
                     m_rows[inputRow].cell(second ? SecondAfterColumn : FirstAfterColumn)};
        }
        // cells stays null for an outcome whose row is out of range, and nothing is written.
        if (cells.first) {
            cells.first->setText(outcome.before);
            cells.second->setText(outcome.after);
        }
    }
    m_totals[0]->setText(result.totalStake);
    m_totals[1]->setText(result.totalLiability);
    m_totals[2]->setText(result.lowestAfter);
    setNote(QString());
}

void ExchangeWindow::showProblem(const ExchangeResult &result)
{
    GridCell *field = nullptr;
    // faultyRow is checked before it indexes m_rows; a row field outside the window gets no focus.
    const bool inRow = result.faultyRow >= 0 && result.faultyRow < ExchangeRowCount;
    switch (result.field) {
    case ExchangeField::None:
    case ExchangeField::Stake: // stakes typed in: not in this window
        break;
    case ExchangeField::Amount:
        field = m_amount;
        break;
    case ExchangeField::Commission:
        field = m_commission;
        break;
    case ExchangeField::Odds:
        field = inRow ? m_rows[result.faultyRow].cell(OddsColumn) : nullptr;
        break;
    case ExchangeField::BackOdds:
        field = inRow ? m_rows[result.faultyRow].cell(BackOddsColumn) : nullptr;
        break;
    case ExchangeField::BackStake:
        field = inRow ? m_rows[result.faultyRow].cell(BackStakeColumn) : nullptr;
        break;
    }
    // NoRow points at the first row's odds, whatever field the result named.
    if (result.problem == ExchangeProblem::NoRow)
        field = m_rows[0].cell(OddsColumn);
    // The note names the field by its accessible name, which includes the row number for row
    // cells; with no field the name is empty.
    setNote(ExchangeProblemNote(int(result.problem), field ? field->accessibleName() : QString()));
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

void ExchangeWindow::setNote(const QString &text)
{
    m_note->setText(text);
    // The accessible name follows the text, so assistive tools read the note as it is shown.
    m_note->setAccessibleName(text);
}

QString ExchangeWindow::note() const
{
    return m_note->text();
}

void ExchangeWindow::copyTable()
{
    // Recalculates first, so the clipboard always matches the controls as they are now; a problem
    // note shows as it does for Calculate.
    calculate();
    QGuiApplication::clipboard()->setText(exchangeAsTable(m_calculated, m_result));
}

void ExchangeWindow::pasteBlock(Column column, int row, const QString &text)
{
    // Lines of odds alone, pasted into the odds, are odds: they come as lines
    // with an empty label, and the labels stay.
    QString block = text;
    // A tab-less block pasted into the odds column is taken as odds alone. For example,
    // "2.5\n3.1\n" becomes "\t2.5\n\t3.1\n": each line reads as an empty label and odds. Empty
    // lines and a lone "\r" left by CRLF endings stay unprefixed.
    const bool oddsAlone = column == OddsColumn && !text.contains(u'\t');
    if (oddsAlone) {
        QStringList lines = text.split(u'\n');
        for (QString &line : lines) {
            if (!line.isEmpty() && line != u"\r")
                line.prepend(u'\t');
        }
        block = lines.join(u'\n');
    }
    // Odds alone are read in LayToLiability, never as BackAndLay pairs, whatever the window's
    // mode.
    const ExchangePaste paste = readExchangePaste(block, row, oddsAlone ? ExchangeMode::LayToLiability : mode());
    std::vector<PasteHistory::Fill> fills;
    for (std::size_t k = 0; k < paste.rows.size(); ++k) {
        const int i = row + int(k);
        // Rows that would fall past the window's last row are dropped.
        if (i >= ExchangeRowCount)
            break;
        const ExchangeRowInput &pasted = paste.rows[k];
        // Labels are filled only when the block carried them, so odds pasted alone leave the
        // labels as they were.
        if (!oddsAlone)
            fills.push_back({m_rows[i].cell(LabelColumn), pasted.label});
        fills.push_back({m_rows[i].cell(OddsColumn), pasted.odds});
        // Back fields are touched only for rows pasted with back odds or a back stake. The back
        // kind is set on the combo directly, whose signal schedules a save.
        if (!pasted.backOdds.isEmpty() || !pasted.backStake.isEmpty()) {
            fills.push_back({m_rows[i].cell(BackOddsColumn), pasted.backOdds});
            fills.push_back({m_rows[i].cell(BackStakeColumn), pasted.backStake});
            m_rows[i].backKind()->setCurrentIndex(int(pasted.backKind));
        }
    }
    // All fills go to the paste history together, as one paste.
    m_pasteHistory->fill(fills);
    // What did not fit is told at the cell, without a box to answer.
    GridCell *target = m_rows[row].cell(column);
    // A tooltip just below the target cell tells of lines left out, and only when PasteLeftOutNote
    // returns text.
    if (const QString note = PasteLeftOutNote(paste.linesLeftOut, 0); !note.isEmpty())
        QToolTip::showText(target->mapToGlobal(QPoint(0, target->height())), note, target);
}

void ExchangeWindow::changed()
{
    // Ignored while showInput fills the controls.
    if (m_showing)
        return;
    m_unsaved = true;
    m_saveSoon.start();
}

void ExchangeWindow::readFile()
{
    // The default input is the fallback, and showInput runs whatever the outcome, so the window
    // always shows a full input.
    const ExchangeFileReading reading = readExchangeFile(m_filePath, firstExchangeInput());
    showInput(reading.input);
    if (reading.refusal == ExchangeFileRefusal::None)
        return;
    const QString reason = refusalInWords(reading);
    if (reading.refusal == ExchangeFileRefusal::UntrustedLink) {
        // Not the user's: neither read nor moved, and no save replaces it.
        setNote(FileNotRead(m_filePath, reason));
        return;
    }
    // Never written over unread: kept beside itself under another name.
    if (const std::optional<QString> aside = moveAside(m_filePath)) {
        setNote(FileNotReadMovedAside(m_filePath, reason, *aside));
    } else {
        // Remembered, so saveNow tries again to move the file aside before writing over it.
        m_refusedInPlace = true;
        setNote(FileNotReadLeftInPlace(m_filePath, reason));
    }
}

std::optional<QString> ExchangeWindow::saveNow()
{
    // Stopped first, so a pending timer does not save a second time right after a direct call.
    m_saveSoon.stop();
    if (!m_unsaved || m_filePath.isEmpty())
        return std::nullopt; // without a place for the grid, the grid's message tells
    // makePrivateFolder is called on every save that gets this far while m_makeFolder holds, not
    // only the first.
    if (m_makeFolder)
        makePrivateFolder(QFileInfo(m_filePath).path());
    if (m_refusedInPlace) {
        const QFileInfo refused(m_filePath);
        // If the file still cannot be moved and still exists (even as a link alone), nothing is
        // written. If it is gone, writing goes ahead and the flag is dropped.
        if (!moveAside(m_filePath) && (refused.exists() || refused.isSymLink()))
            return FileNotSavedOldKept(m_filePath);
        m_refusedInPlace = false;
    }
    const std::optional<ExchangeFileWriteFailure> failure = writeExchangeFile(m_filePath, input());
    if (!failure) {
        // m_unsaved is cleared only on success, so a failed save is tried again on the next change
        // or on close.
        m_unsaved = false;
        return std::nullopt;
    }
    switch (failure->failure) {
    case ExchangeFileFailure::NoPlace:
        return std::nullopt;
    case ExchangeFileFailure::UntrustedLink:
        return FileNotSaved(m_filePath, OtherUsersLink(failure->uid));
    case ExchangeFileFailure::NotRegularFile:
        return FileNotSaved(m_filePath, NotRegularFile(FileKind::Special));
    case ExchangeFileFailure::System:
        break;
    }
    // A system failure, or a failure value outside the listed cases, is reported with
    // failure->reason.
    return FileNotSaved(m_filePath, failure->reason);
}

void ExchangeWindow::fitToScreen(const QRect &available, QMargins frame)
{
    // As large as the contents ask, as far as the screen has room; what is
    // left over scrolls.
    const QSize wanted = m_contents->sizeHint();
    const QSize room = available.size().shrunkBy(frame);
    // For example, with contents wanting 900×700 and room for 800×1000, the width is cut to 800.
    // The horizontal scroll bar then shows, so the height becomes 700 plus the bar's height, at
    // most 1000.
    QSize client = wanted.boundedTo(room);
    if (wanted.width() > room.width())
        client.rheight() = qMin(room.height(), client.height() + m_scroll->horizontalScrollBar()->sizeHint().height());
    if (wanted.height() > room.height())
        client.rwidth() = qMin(room.width(), client.width() + m_scroll->verticalScrollBar()->sizeHint().width());
    // Sets the client size; the frame is outside it.
    resize(client);
}

void ExchangeWindow::openBeside(QWidget *mainWindow)
{
    // Before the first showing the frame is not known: the main window's,
    // drawn by the same window manager, stands for it.
    QMargins frame = frameMarginsOf(this);
    if (frame.isNull() || !isVisible())
        frame = frameMarginsOf(mainWindow);
    // The main window's screen is used, not this window's, since this window may not be shown yet.
    const QRect available = mainWindow->screen()->availableGeometry();
    fitToScreen(available, frame);
    // placeBeside is given the outer size: the client size grown by the frame.
    placeBeside(this, mainWindow, size().grownBy(frame), frameMarginsOf(this));
    show();
    raise();
}

void ExchangeWindow::closeEvent(QCloseEvent *event)
{
    // Saves on the way out; a failure is still put in the note, though the window is closing.
    if (const std::optional<QString> failure = saveNow())
        setNote(*failure);
    // A close is never refused, even when saving failed.
    event->accept();
    // Emitted on every accepted close, whether from the close box, Escape or close().
    emit closedByUser();
}

bool ExchangeWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // Lets a waiting dead key give way before Qt handles the native event as usual.
    dropDeadKeyBeforeShortcut(eventType, message);
    return QWidget::nativeEvent(eventType, message, result);
}

} // namespace quorvane
