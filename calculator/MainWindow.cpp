// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/MainWindow.h"

#include "about/AboutWindow.h"
#include "calculator/AccessibleNames.h"
#include "calculator/AnalysisWindow.h"
#include "calculator/BackdropPanel.h"
#include "calculator/DeadKeyShortcuts.h"
#include "calculator/ExchangeWindow.h"
#include "calculator/GridCell.h"
#include "calculator/KeyPlaceShortcuts.h"
#include "calculator/LedgerWindow.h"
#include "calculator/MessageBoxes.h"
#include "calculator/PasteHistory.h"
#include "calculator/core/GridTable.h"
#include "calculator/core/NumberText.h"
#include "calculator/core/PastedNumber.h"
#include "calculator/core/SaveSchedule.h"
#include "calculator/core/SelectionList.h"
#include "calculator/placement/BesideMainWindow.h"
#include "calculator/placement/HeldOuterSize.h"
#include "calculator/placement/WindowFrame.h"
#include "calculator/placement/X11Window.h"
#include "help/HelpWindow.h"
#include "pin/KeepOnTop.h"
#include "pin/OnTop.h"
#include "pin/OnTopOffer.h"
#include "pin/OnTopProperties.h"
#include "resources/Pictures.h"
#include "ui/CoreWords.h"
#include "ui/Twips.h"
#include "ui/UiTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace quorvane {

namespace {

// The outer size, frame included, held by the resize rule; and the client
// area as laid out: what a classic frame leaves of the outer size, and so
// the size the window asks for before its frame is known.
constexpr TwipSize OuterSize{7950, 4800};
constexpr TwipSize ClientSize{7830, 4290};

constexpr int RowPitch = 360;

const QColor WindowBackground(224, 224, 224);

using Row = std::array<int, RowCount>;

struct LabelLayout {
    QLabel *MainWindow::*label;
    const char *name;
    QString caption;
    TwipRect rect;
    QString tooltip;
};

// A button: its place and face, what a press does, its keys and its place
// in the Tab order. The window is built, connected and given its keys from
// these rows alone. A key clicks the button, so it does exactly what a
// click does.
struct ButtonRow {
    QPushButton *MainWindow::*button;
    const char *name;
    QString (*caption)(); // looked up as the button is made, in the user's language
    TwipRect rect;
    QColor background;
    QString (*tooltip)();
    void (MainWindow::*action)();
    KeyChord keys;
    int tabIndex;
    bool tabStop; // a button that is no Tab stop keeps its place, but Tab passes it by
};

// A key of the window that presses no button of the table.
struct ShortcutRow {
    KeyChord keys;
    void (MainWindow::*action)();
};

// The grid's columns, in the order they are made (later ones lie over
// earlier ones: each arrow over its label cell). Every column's controls, the
// grid's state they show, the input column that error messages and pastes
// name, what a screen reader says, the place and the TabIndex of each row
// are read from here alone.
enum class ColumnKind {
    TypedCells,  // typed row after row (Enter, Up, Down); a pasted block spreads from them
    ResultCells, // written by the calculations, read-only
    LeftArrows,  // the selection label's entry before; no Tab stop
    RightArrows, // the selection label's entry after
    TickBoxes,
};

using CellsMember = std::array<GridCell *, RowCount> MainWindow::*;
using ArrowsMember = std::array<QPushButton *, RowCount> MainWindow::*;
using BoxesMember = std::array<QCheckBox *, RowCount> MainWindow::*;

struct GridColumn {
    ColumnKind kind;
    std::variant<CellsMember, ArrowsMember, BoxesMember> member;
    const char *name; // of the member, and of each control with its row: "oddsCells(2)"
    std::array<QString, RowCount> CalculatorGrid::*texts; // cells: the texts they show
    std::optional<InputColumn> input;                     // typed cells: the column a press or a paste names
    QString (*accessibleName)();                          // %1 is the row, counted from 1
    TwipRect firstRow;                                    // the next rows lie RowPitch lower
    QColor background;                                    // of cells; invalid: the system's colour
    Row tabIndex;
};

constexpr int CellHeight = 285;
constexpr int BoxSize = 255; // tick boxes and arrow buttons

// clang-format off
const GridColumn GridColumns[] = {
    {ColumnKind::TypedCells, &MainWindow::labelCells, "labelCells", &CalculatorGrid::labelCells, InputColumn::Label,
     &RowLabelName, {480, 480, 495, CellHeight}, QColor(192, 192, 192), {49, 50, 51, 52, 53, 54, 55, 71}},
    {ColumnKind::LeftArrows, &MainWindow::leftArrows, "leftArrows", nullptr, std::nullopt,
     &RowPreviousName, {240, 480, BoxSize, BoxSize}, QColor(), {56, 58, 59, 60, 61, 62, 63, 72}},
    {ColumnKind::RightArrows, &MainWindow::rightArrows, "rightArrows", nullptr, std::nullopt,
     &RowNextName, {960, 480, BoxSize, BoxSize}, QColor(), {57, 64, 65, 66, 67, 68, 69, 73}},
    {ColumnKind::TypedCells, &MainWindow::oddsCells, "oddsCells", &CalculatorGrid::oddsCells, InputColumn::Odds,
     &RowOddsName, {1440, 480, 735, CellHeight}, QColor(128, 255, 255), {1, 2, 3, 4, 5, 33, 38, 70}},
    {ColumnKind::TypedCells, &MainWindow::wantedReturnCells, "wantedReturnCells", &CalculatorGrid::wantedReturnCells, InputColumn::WantedReturn,
     &RowWantedReturnName, {2400, 480, 735, CellHeight}, QColor(192, 255, 192), {8, 9, 10, 11, 12, 34, 39, 74}},
    {ColumnKind::TickBoxes, &MainWindow::fixedReturnBoxes, "fixedReturnBoxes", nullptr, std::nullopt,
     &RowFixedValueName, {3240, 480, BoxSize, BoxSize}, QColor(), {83, 84, 85, 86, 87, 88, 89, 90}},
    {ColumnKind::TypedCells, &MainWindow::commissionCells, "commissionCells", &CalculatorGrid::commissionCells, InputColumn::Commission,
     &RowCommissionName, {3720, 480, 735, CellHeight}, QColor(), {14, 15, 16, 17, 18, 35, 40, 75}},
    {ColumnKind::ResultCells, &MainWindow::stakeCells, "stakeCells", &CalculatorGrid::stakeCells, std::nullopt,
     &RowStakeName, {4800, 480, 735, CellHeight}, QColor(255, 192, 192), {22, 23, 24, 25, 26, 36, 41, 76}},
    {ColumnKind::ResultCells, &MainWindow::profitCells, "profitCells", &CalculatorGrid::profitCells, std::nullopt,
     &RowProfitName, {6840, 480, 735, CellHeight}, QColor(), {27, 28, 29, 30, 31, 37, 42, 77}},
};

constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

const ButtonRow ButtonRows[] = {
    {&MainWindow::fixedReturnsButton, "fixedReturnsButton", &TolvanCaption, {5760, 720, 855, 375}, QColor(0, 255, 255),
     &TolvanTip, &MainWindow::clickFixedReturns, {Alt, Qt::Key_T}, 82, true},
    {&MainWindow::alternativeButton, "alternativeButton", &AlternativeCaption, {5760, 1560, 855, 495}, QColor(0, 255, 0),
     &AlternativeTip, &MainWindow::clickAlternative, {Alt, Qt::Key_A}, 80, false},
    {&MainWindow::dutchButton, "dutchButton", &DutchCaption, {5760, 2400, 855, 255}, QColor(192, 192, 192),
     &DutchTip, &MainWindow::clickDutch, {Alt, Qt::Key_D}, 78, true},
    {&MainWindow::aboutButton, "aboutButton", &AboutCaption, {240, 3480, 735, 255}, QColor(255, 128, 255),
     &AboutTip, &MainWindow::openAbout, {Alt, Qt::Key_B}, 44, false},
    {&MainWindow::helpButton, "helpButton", &HelpCaption, {1080, 3480, 735, 255}, QColor(128, 128, 128),
     &HelpTip, &MainWindow::openHelp, {Qt::NoModifier, Qt::Key_F1}, 48, true},
    {&MainWindow::clearButton, "clearButton", &ClearCaption, {3120, 3480, 855, 255}, QColor(255, 0, 0),
     &ClearTip, &MainWindow::clickClear, {Alt, Qt::Key_C}, 43, false},
};

// Alt with an arrow key presses the arrow of the row that has the focus,
// whichever of its controls that is.
const ShortcutRow ShortcutRows[] = {
    {{Alt, Qt::Key_P}, &MainWindow::clickPin},
    {{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C}, &MainWindow::copyTable},
    {{Alt, Qt::Key_Left}, &MainWindow::clickLeftArrowOfFocusedRow},
    {{Alt, Qt::Key_Right}, &MainWindow::clickRightArrowOfFocusedRow},
    {{Alt, Qt::Key_N}, &MainWindow::toggleAnalysis},
    {{Alt, Qt::Key_X}, &MainWindow::toggleExchange},
    {{Qt::ControlModifier, Qt::Key_B}, &MainWindow::recordInLedger},
    {{Alt, Qt::Key_L}, &MainWindow::toggleLedger},
};
// clang-format on

QWidget *gridControl(const MainWindow &window, const GridColumn &column, int row)
{
    return std::visit([&](auto member) -> QWidget * { return (window.*member)[row]; }, column.member);
}

// The TabIndex of the controls outside the tables.
constexpr int requiredCapitalCellTabIndex = 20;
constexpr int capitalCellTabIndex = 79;
constexpr int backdropPanelsTabIndex = 81;
constexpr int pinTabIndex = 47;

QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QPalette withColour(QPalette palette, QPalette::ColorRole role, const QColor &colour)
{
    palette.setColor(role, colour);
    return palette;
}

} // namespace

MainWindow::MainWindow(const QString &programFolder, QWidget *parent)
    : QWidget(parent)
    , m_programFolderChoice(programFolder)
    , m_programEnd([] { QCoreApplication::exit(0); })
{
    setWindowTitle(MainCaption());
    setWindowIcon(QIcon(QPixmap::fromImage(readPicture(QStringLiteral(":/calculator/icon.png")))));
    setPalette(withColour(palette(), QPalette::Window, WindowBackground));
    setAutoFillBackground(true);
    resize(twipsToPixels(ClientSize));
    m_outerSize = new HeldOuterSize(this, HeldOuterSize::Border::Sizable, twipsToPixels(OuterSize));
    m_whenPlaced = std::make_unique<WhenPlaced>(this);

    // Created back to front: labels lie on the window's surface, the panel
    // behind the buttons over it, and each right arrow over its label cell.
    buildLabels();
    // The panel shows its picture cut at its edges: only that part is kept.
    const QRect panelArea = twipsToPixels(TwipRect{5640, 480, 1095, 2775});
    const QImage panelPicture = readPicture(QStringLiteral(":/calculator/panel.png"));
    backdropPanels[0]
        = new BackdropPanel(QPixmap::fromImage(panelPicture.copy(QRect(QPoint(0, 0), panelArea.size()))), this);
    backdropPanels[0]->setObjectName(QStringLiteral("backdropPanels(0)"));
    backdropPanels[0]->setGeometry(panelArea);
    buildGrid();
    buildButtons();
    buildPin();
    setTabOrderFromLayout();
    nameControlsForScreenReaders(*this);
    buildClipboardAndShortcuts();
    bindCellsToGrid();

    showGrid(CalculatorGrid());
    restoreGrid();
    buildLimits();
    buildAnalysis();
    buildExchange();
    oddsCells[0]->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildLabels()
{
    // clang-format off
    const LabelLayout labels[] = {
        {&MainWindow::bottomStrip, "bottomStrip", QString(), {-240, 3880, 8055, 495}, QString()},
        {&MainWindow::versionStrip, "versionStrip", VersionStrip(), {240, 4005, 7095, 255}, QString()},
        {&MainWindow::labelHeading, "labelHeading", LabelHeading(), {480, 240, 615, 255}, LabelHeadingTip()},
        {&MainWindow::oddsHeading, "oddsHeading", OddsHeading(), {1440, 240, 735, 255}, OddsHeadingTip()},
        {&MainWindow::wantedReturnHeading, "wantedReturnHeading", WantedReturnHeading(), {2400, 80, 855, 495},
         WantedReturnHeadingTip()},
        {&MainWindow::commissionHeading, "commissionHeading", CommissionHeading(), {3720, 240, 855, 255}, CommissionHeadingTip()},
        {&MainWindow::stakeHeading, "stakeHeading", StakeHeading(), {4800, 75, 1095, 375}, StakeHeadingTip()},
        {&MainWindow::profitHeading, "profitHeading", ProfitHeading(), {6840, 80, 735, 375}, ProfitHeadingTip()},
        {&MainWindow::requiredCapitalHeading, "requiredCapitalHeading", RequiredCapitalHeading(), {4920, 3480, 1815, 255}, QString()},
    };
    // clang-format on
    const QColor stripBackground(255, 192, 192);
    for (const LabelLayout &layout : labels) {
        auto *label = new QLabel(layout.caption, this);
        label->setObjectName(QLatin1String(layout.name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setToolTip(layout.tooltip);
        label->setGeometry(twipsToPixels(layout.rect));
        this->*layout.label = label;
    }
    for (QLabel *strip : {bottomStrip, versionStrip}) {
        strip->setPalette(withColour(strip->palette(), QPalette::Window, stripBackground));
        strip->setAutoFillBackground(true);
    }
}

void MainWindow::buildGrid()
{
    const QIcon arrowLeft(QPixmap::fromImage(readPicture(QStringLiteral(":/calculator/arrow-left.png"))));
    const QIcon arrowRight(QPixmap::fromImage(readPicture(QStringLiteral(":/calculator/arrow-right.png"))));
    for (const GridColumn &column : GridColumns) {
        for (int i = 0; i < RowCount; ++i) {
            QWidget *control = nullptr;
            switch (column.kind) {
            case ColumnKind::TypedCells:
            case ColumnKind::ResultCells: {
                auto *cell = new GridCell(this);
                cell->setReadOnly(column.kind == ColumnKind::ResultCells);
                if (column.background.isValid())
                    cell->setPalette(withColour(cell->palette(), QPalette::Base, column.background));
                (this->*std::get<CellsMember>(column.member))[i] = cell;
                control = cell;
                break;
            }
            case ColumnKind::LeftArrows:
            case ColumnKind::RightArrows: {
                const bool left = column.kind == ColumnKind::LeftArrows;
                auto *button = new QPushButton(this);
                button->setIcon(left ? arrowLeft : arrowRight);
                button->setIconSize(QSize(16, 16));
                if (left)
                    button->setFocusPolicy(Qt::ClickFocus);
                connect(button, &QPushButton::clicked, this, [this, i, left] {
                    const QString label = labelCells[i]->text();
                    labelCells[i]->setText(left ? selectionStepBack(label) : selectionStepForward(label));
                });
                (this->*std::get<ArrowsMember>(column.member))[i] = button;
                control = button;
                break;
            }
            case ColumnKind::TickBoxes: {
                auto *box = new QCheckBox(this);
                box->setToolTip(FixedValueTip());
                (this->*std::get<BoxesMember>(column.member))[i] = box;
                control = box;
                break;
            }
            }
            control->setObjectName(indexedName(column.name, i));
            control->setAccessibleName(column.accessibleName().arg(i + 1));
            TwipRect place = column.firstRow;
            place.top += RowPitch * i;
            control->setGeometry(twipsToPixels(place));
        }
    }

    capitalCell = new GridCell(this);
    capitalCell->setObjectName(QStringLiteral("capitalCell"));
    capitalCell->setGeometry(twipsToPixels(TwipRect{5880, 2760, 615, CellHeight}));
    requiredCapitalCell = new GridCell(this);
    requiredCapitalCell->setObjectName(QStringLiteral("requiredCapitalCell"));
    requiredCapitalCell->setGeometry(twipsToPixels(TwipRect{6720, 3480, 855, CellHeight}));
    requiredCapitalCell->setReadOnly(true);
    requiredCapitalCell->setPalette(withColour(requiredCapitalCell->palette(), QPalette::Base, QColor(0, 255, 0)));
}

void MainWindow::buildButtons()
{
    for (const ButtonRow &row : ButtonRows) {
        auto *button = new QPushButton(row.caption(), this);
        button->setObjectName(QLatin1String(row.name));
        button->setGeometry(twipsToPixels(row.rect));
        button->setPalette(withColour(button->palette(), QPalette::Button, row.background));
        button->setToolTip(row.tooltip());
        button->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        connect(button, &QPushButton::clicked, this, row.action);
        this->*row.button = button;
    }
}

void MainWindow::setTabOrderFromLayout()
{
    // Every control that can take the focus, at its TabIndex; the buttons
    // that are no Tab stops keep their places but Tab passes them by.
    std::vector<std::pair<int, QWidget *>> order;
    for (const GridColumn &column : GridColumns) {
        for (int i = 0; i < RowCount; ++i)
            order.emplace_back(column.tabIndex[i], gridControl(*this, column, i));
    }
    for (const ButtonRow &row : ButtonRows)
        order.emplace_back(row.tabIndex, this->*row.button);
    order.emplace_back(requiredCapitalCellTabIndex, requiredCapitalCell);
    order.emplace_back(capitalCellTabIndex, capitalCell);
    order.emplace_back(backdropPanelsTabIndex, backdropPanels[0]);
    order.emplace_back(pinTabIndex, pin);
    std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1].second, order[k].second);
}

void MainWindow::bindCellsToGrid()
{
    // Every change of a cell, by the user or by the program, reaches the
    // grid at once; a widget never has to be read to know what it shows.
    auto bind = [this](GridCell *cell, QString &kept) {
        connect(cell, &QLineEdit::textChanged, this, [this, &kept](const QString &text) {
            kept = text;
            gridChanged();
        });
    };
    for (int i = 0; i < RowCount; ++i) {
        for (const GridColumn &column : GridColumns) {
            if (column.texts)
                bind((this->*std::get<CellsMember>(column.member))[i], (m_grid.*column.texts)[i]);
        }
        connect(fixedReturnBoxes[i], &QCheckBox::toggled, this, [this, i](bool ticked) {
            m_grid.fixedReturnBoxes[i] = ticked;
            gridChanged();
        });
    }
    bind(capitalCell, m_grid.capitalCell);
    bind(requiredCapitalCell, m_grid.requiredCapitalCell);
}

void MainWindow::showGrid(const CalculatorGrid &grid)
{
    // Only changed texts are set, so an untouched cell keeps its cursor,
    // selection and undo history.
    auto show = [](GridCell *cell, const QString &text) {
        if (cell->text() != text)
            cell->setText(text);
    };
    for (int i = 0; i < RowCount; ++i) {
        for (const GridColumn &column : GridColumns) {
            if (column.texts)
                show((this->*std::get<CellsMember>(column.member))[i], (grid.*column.texts)[i]);
        }
        fixedReturnBoxes[i]->setChecked(grid.fixedReturnBoxes[i]);
        setProfitColour(i, grid.profitCellColours[i]);
    }
    show(capitalCell, grid.capitalCell);
    show(requiredCapitalCell, grid.requiredCapitalCell);
}

void MainWindow::setProfitColour(int row, ProfitColour colour)
{
    if (m_grid.profitCellColours[row] != colour) {
        m_grid.profitCellColours[row] = colour;
        gridChanged();
    }
    const ProfitColours colours = profitColours(colour);
    profitCells[row]->setColours(colours.background, colours.text);
    describeProfitColour(profitCells[row], colour);
}

void MainWindow::setProgramEnd(std::function<void()> programEnd)
{
    m_programEnd = std::move(programEnd);
}

void MainWindow::restoreGrid()
{
    const QString programFolder
        = m_programFolderChoice.isEmpty() ? programFolderPath() : asFolderPath(m_programFolderChoice);
    m_savedGrid = SavedGrid(stateLocation(programFolder));
    showGrid(m_savedGrid.restore(grid()));
    // From here on every change is kept as it happens; the grid as read is
    // not written again until it changes.
    m_keptFile = encodeStateFile(m_grid);
    m_keptChanges = new ScheduledWrites([this] { keepGrid(); }, this);
    connect(this, &MainWindow::gridChanged, m_keptChanges, &ScheduledWrites::changed);
    // Said once, over the window as it first shows.
    if (const QStringList notices = inWords(m_savedGrid.notices()); !notices.isEmpty()) {
        QTimer::singleShot(0, this, [this, notices] {
            showMessageBox(this,
                           {ErrorTitle(), paddedPrompt(notices.join(u'\n')), MessageButtons::Ok, MessageAnswer::Ok});
        });
    }
}

void MainWindow::saveAndQuit()
{
    if (m_ended)
        return;
    m_ended = true;
    if (const std::optional<QString> failure = saveGrid())
        showMessageBox(this, {ErrorTitle(), paddedPrompt(*failure), MessageButtons::Ok, MessageAnswer::Ok});
    if (const std::optional<QString> failure = saveExchange())
        showMessageBox(this, {ErrorTitle(), paddedPrompt(*failure), MessageButtons::Ok, MessageAnswer::Ok});
    if (const std::optional<QString> failure = saveLimits())
        showMessageBox(this, {ErrorTitle(), paddedPrompt(*failure), MessageButtons::Ok, MessageAnswer::Ok});
    if (m_programEnd)
        m_programEnd();
}

std::optional<QString> MainWindow::saveGrid()
{
    if (const std::optional<FileProblem> problem = m_savedGrid.save(m_grid))
        return inWords(*problem);
    return std::nullopt;
}

void MainWindow::keepGrid()
{
    if (m_ended)
        return;
    QByteArray file = encodeStateFile(m_grid);
    if (file == m_keptFile)
        return;
    if (const std::optional<QString> failure = saveGrid()) {
        // No box while the user types: said once on standard error until a
        // save succeeds again; the close shows a failure as it always has.
        if (!m_keepFailed) {
            const QByteArray line = failure->toUtf8() + '\n';
            std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
            std::fflush(stderr);
        }
        m_keepFailed = true;
        return;
    }
    m_keepFailed = false;
    m_keptFile = std::move(file);
}

void MainWindow::comeForward()
{
    // The window that takes the user's input: a box over the main window, or
    // the window shown in its stead (About, Help).
    QWidget *target = QApplication::activeModalWidget();
    if (!target && isVisible())
        target = this;
    if (!target) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup) {
                target = window;
                break;
            }
        }
    }
    if (!target)
        return;
    if (target->isMinimized())
        target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
    target->raise();
    target->activateWindow();
    // A window manager may refuse an application's own activation (focus
    // stealing prevention); a request in a pager's name (source 2) is what a
    // taskbar click sends.
    if (x11::available())
        x11::askWindowManager(x11::Window(target->winId()), x11::atom("_NET_ACTIVE_WINDOW"), {2, 0, 0, 0, 0});
}

void MainWindow::saveWithoutWindow()
{
    if (m_ended)
        return;
    m_ended = true;
    for (const std::optional<QString> &failure : {saveGrid(), saveExchange(), saveLimits()}) {
        if (!failure)
            continue;
        const QByteArray line = failure->toUtf8() + '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fflush(stderr);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveAndQuit();
    event->accept();
}

void MainWindow::press(PressResult (*calculation)(CalculatorGrid &, const StakeStep &))
{
    m_lastPress = calculation;
    CalculatorGrid cells = grid();
    // "Dutch" and "Tolvan" keep the stake limits (without any, they
    // calculate as ever); "Alternative" takes none.
    using Press = PressResult (*)(CalculatorGrid &, const StakeStep &);
    LimitedPressResult limited;
    if (calculation == static_cast<Press>(&pressDutch))
        limited = pressDutch(cells, m_step, m_limits);
    else if (calculation == static_cast<Press>(&pressFixedReturns))
        limited = pressFixedReturns(cells, m_step, m_limits);
    else
        limited.press = calculation(cells, m_step);
    const PressResult &result = limited.press;
    // The grid is shown first, so a message appears over the cells as the
    // calculation left them.
    showGrid(cells);
    if (limited.problem != StakeLimitProblem::None) {
        showLimitProblem(limited);
        return;
    }
    const bool inputError = result.outcome == PressOutcome::InputErrorA || result.outcome == PressOutcome::InputErrorB;
    showOutcomeMessage(result.outcome, inputError && holdsOtherDecimalMark(inputCell(result.faultyCell)->text()));
    // After an input error the cell to mend first has the focus, its text
    // selected to be typed over.
    if (result.outcome == PressOutcome::InputErrorA || result.outcome == PressOutcome::InputErrorB) {
        GridCell *faulty = inputCell(result.faultyCell);
        faulty->setFocus(Qt::OtherFocusReason);
        faulty->selectAll();
    }
}

void MainWindow::showOutcomeMessage(PressOutcome outcome, bool otherDecimalMark)
{
    QString prompt;
    switch (outcome) {
    case PressOutcome::Done:
        return;
    case PressOutcome::InputErrorA:
        prompt = promptA();
        break;
    case PressOutcome::InputErrorB:
        prompt = promptB();
        break;
    case PressOutcome::NoResult:
        prompt = promptNoResult();
        break;
    }
    if (otherDecimalMark)
        prompt += u'\n' + DecimalMarkNote(decimalSeparator());
    showMessageBox(this, {ErrorTitle(), prompt, MessageButtons::Ok, MessageAnswer::Ok});
}

void MainWindow::clickAlternative()
{
    press(&pressAlternative);
}

void MainWindow::clickDutch()
{
    press(&pressDutch);
}

void MainWindow::clickFixedReturns()
{
    press(&pressFixedReturns);
}

void MainWindow::clickClear()
{
    const MessageAnswer answer
        = showMessageBox(this, {ClearTitle(), promptClear(), MessageButtons::OkCancel, MessageAnswer::Cancel});
    if (answer != MessageAnswer::Ok)
        return;
    CalculatorGrid cells = grid();
    clearAll(cells);
    showGrid(cells);
    // The limits belong to the rows' bets, which are gone.
    if (m_limits.any())
        setLimits(StakeLimits());
}

void MainWindow::connectCellMenu(GridCell *cell)
{
    connect(cell, &GridCell::copyTableRequested, this, &MainWindow::copyTable);
    connect(cell, &GridCell::analysisRequested, this, &MainWindow::toggleAnalysis);
    connect(cell, &GridCell::exchangeRequested, this, &MainWindow::toggleExchange);
    connect(cell, &GridCell::recordRequested, this, &MainWindow::recordInLedger);
    connect(cell, &GridCell::ledgerRequested, this, &MainWindow::toggleLedger);
}

GridCell *MainWindow::inputCell(InputCell cell) const
{
    for (const GridColumn &column : GridColumns) {
        if (column.input == cell.column)
            return (this->*std::get<CellsMember>(column.member))[cell.row];
    }
    return capitalCell;
}

void MainWindow::buildClipboardAndShortcuts()
{
    // A pasted block in the label, odds, wanted-return or commission column
    // fills the cells below and to the right, as one step of undo.
    m_pasteHistory = new PasteHistory(this);
    for (const GridColumn &column : GridColumns) {
        if (column.kind != ColumnKind::TypedCells)
            continue;
        for (int i = 0; i < RowCount; ++i) {
            GridCell *cell = (this->*std::get<CellsMember>(column.member))[i];
            cell->setSpreadsPastes(true);
            cell->setPasteHistory(m_pasteHistory);
            cell->setTakesNumbers(column.input != InputColumn::Label);
            connect(cell, &GridCell::blockPasted, this,
                    [this, target = InputCell{*column.input, i}](const QString &text) { pasteBlock(target, text); });
        }
    }
    capitalCell->setTakesNumbers(true);
    for (GridCell *cell : findChildren<GridCell *>())
        connectCellMenu(cell);

    // A column is typed row after row with Enter or the arrow keys; the Tab
    // order stays the layout's.
    for (const GridColumn &column : GridColumns) {
        if (column.kind != ColumnKind::TypedCells)
            continue;
        const std::array<GridCell *, RowCount> cells = this->*std::get<CellsMember>(column.member);
        for (int i = 0; i < RowCount; ++i) {
            cells[i]->setStepsInColumn(true);
            connect(cells[i], &GridCell::columnStepRequested, this, [cells, i](int rows) {
                if (i + rows < 0 || i + rows >= RowCount)
                    return;
                cells[i + rows]->setFocus(Qt::OtherFocusReason);
                cells[i + rows]->selectAll();
            });
        }
    }

    // Every button from the keyboard, wherever the focus is in the window,
    // by the letter's place too under a layout that types other letters.
    auto *keys = new KeyPlaceShortcuts(this);
    for (const ButtonRow &row : ButtonRows)
        keys->add(row.keys, [button = this->*row.button] { button->click(); });
    for (const ShortcutRow &row : ShortcutRows)
        keys->add(row.keys, [this, action = row.action] { (this->*action)(); });
    keys->addEditingKeys();
}

void MainWindow::addMainShortcutsTo(QWidget *window)
{
    // The buttons' keys and the others, but Alt+N: the window has its own.
    auto *keys = new KeyPlaceShortcuts(window);
    for (const ButtonRow &row : ButtonRows)
        keys->add(row.keys, [button = this->*row.button] { button->click(); });
    for (const ShortcutRow &row : ShortcutRows) {
        if (row.action != &MainWindow::toggleAnalysis)
            keys->add(row.keys, [this, action = row.action] { (this->*action)(); });
    }
}

void MainWindow::clickPin()
{
    emit pin->Click();
}

void MainWindow::clickLeftArrowOfFocusedRow()
{
    clickArrowOfFocusedRow(leftArrows);
}

void MainWindow::clickRightArrowOfFocusedRow()
{
    clickArrowOfFocusedRow(rightArrows);
}

void MainWindow::clickArrowOfFocusedRow(const std::array<QPushButton *, RowCount> &arrows)
{
    const QWidget *focused = QApplication::focusWidget();
    for (int i = 0; i < RowCount; ++i) {
        for (const GridColumn &column : GridColumns) {
            if (gridControl(*this, column, i) == focused)
                arrows[i]->click();
        }
    }
}

void MainWindow::copyTable()
{
    QGuiApplication::clipboard()->setText(gridAsTable(grid(), tableHeadings(), m_step));
}

void MainWindow::pasteBlock(InputCell target, const QString &text)
{
    const TableHeadings greek = sourceTableHeadings();
    const PastePlan plan = spreadPaste(target, text, tableHeadings(), &greek);
    std::vector<PasteHistory::Fill> fills;
    for (const PastePiece &piece : plan.pieces)
        fills.push_back({inputCell(piece.cell), piece.text});
    GridCell *targetCell = inputCell(target);
    m_pasteHistory->fill(fills);
    for (const PasteTick &tick : plan.ticks)
        fixedReturnBoxes[tick.row]->setChecked(tick.ticked);
    // What did not fit is told at the cell, without a box to answer.
    if (const QString note = PasteLeftOutNote(plan.linesLeftOut, plan.fieldsLeftOut); !note.isEmpty())
        QToolTip::showText(targetCell->mapToGlobal(QPoint(0, targetCell->height())), note, targetCell);
}

void MainWindow::buildPin()
{
    // The pin starts red and pointing left at every start: its stored
    // properties say so, and its state is never saved.
    pin = new OnTop(OnTopProperties::mainWindowStored(), this);
    pin->setObjectName(QStringLiteral("pin"));
    pin->setGeometry(twipsToPixels(TwipRect{0, 0, 225, 225}));
    pin->setToolTip(PinTip());
    fitPinToDesktop(pin);
    connect(pin, &OnTop::Click, this, [this] { answerPinClick(pin, this); });
}

void MainWindow::openAbout()
{
    if (!m_about)
        m_about = std::make_unique<AboutWindow>();
    m_about->openFrom(this);
}

void MainWindow::openHelp()
{
    if (!m_help)
        m_help = std::make_unique<HelpWindow>();
    m_help->openFrom(this);
}

void MainWindow::setVisible(bool visible)
{
    // A window shown again counts as a new one for the window manager, which
    // would place it afresh; it goes back to its own place instead. The
    // client rectangle is used, as the frame is unknown while hidden.
    if (visible && isHidden() && m_normalPlace && windowState() == Qt::WindowNoState)
        placeClientArea(this, *m_normalPlace);
    QWidget::setVisible(visible);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rememberNormalPlace();
    m_whenPlaced->moved();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    rememberNormalPlace();
    m_whenPlaced->moved();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((change->oldState() & enlarged) && windowState() == Qt::WindowNoState && m_normalPlace) {
        // Restored. The geometry and the frame known here are still those of
        // the enlarged window, and a resize from them would carry its place
        // along: the window goes back, in one step, to its place and size.
        m_outerSize->awaitNormalFrame();
        placeClientArea(this, *m_normalPlace);
        return;
    }
    m_outerSize->hold();
}

bool MainWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    dropDeadKeyBeforeShortcut(eventType, message);
    return QWidget::nativeEvent(eventType, message, result);
}

void MainWindow::rememberNormalPlace()
{
    if (m_outerSize->standsAtHeldSize())
        m_normalPlace = geometry();
}

} // namespace quorvane
