// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/Form1.h"

#include "about/frmNFScroll.h"
#include "calculator/AccessibleNames.h"
#include "calculator/AnalysisWindow.h"
#include "calculator/BackdropPanel.h"
#include "calculator/DeadKeyShortcuts.h"
#include "calculator/ExchangeWindow.h"
#include "calculator/GridCell.h"
#include "calculator/KeyPlaceShortcuts.h"
#include "calculator/MessageBoxes.h"
#include "calculator/PasteHistory.h"
#include "calculator/core/GridTable.h"
#include "calculator/core/NumberText.h"
#include "calculator/core/PastedNumber.h"
#include "calculator/core/SaveSchedule.h"
#include "calculator/core/SelectionList.h"
#include "calculator/core/StateFile.h"
#include "calculator/placement/HeldOuterSize.h"
#include "calculator/placement/WindowFrame.h"
#include "calculator/placement/X11Window.h"
#include "help/Form2.h"
#include "pin/KeepOnTop.h"
#include "pin/OnTop.h"
#include "pin/OnTopOffer.h"
#include "pin/OnTopProperties.h"
#include "resources/Pictures.h"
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
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// The outer size, frame included, held by the resize rule; and the client
// area as laid out: what a classic frame leaves of the outer size, and so
// the size the window asks for before its frame is known.
constexpr TwipSize OuterSize{7950, 4800};
constexpr TwipSize ClientSize{7830, 4290};

constexpr int rowTop(int row)
{
    return 480 + 360 * row;
}
constexpr int CellHeight = 285;
constexpr int BoxSize = 255; // tick boxes and arrow buttons

const QColor WindowBackground(224, 224, 224);

using Row = std::array<int, RowCount>;

struct LabelLayout {
    QLabel *Form1::*label;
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
    QPushButton *Form1::*button;
    const char *name;
    QString (*caption)(); // looked up as the button is made, in the user's language
    TwipRect rect;
    QColor background;
    QString (*tooltip)();
    void (Form1::*action)();
    KeyChord keys;
    int tabIndex;
    bool tabStop; // a button that is no Tab stop keeps its place, but Tab passes it by
};

// A key of the window that presses no button of the table.
struct ShortcutRow {
    KeyChord keys;
    void (Form1::*action)();
};

// A column of cells: its controls, the grid's texts they show, and its place.
struct CellColumn {
    std::array<GridCell *, RowCount> Form1::*cells;
    std::array<QString, RowCount> CalculatorGrid::*texts;
    const char *name;
    int left;
    int width;
    QColor background; // invalid: the system's window colour
    bool readOnly;
    Row tabIndex;
};

// clang-format off
const CellColumn CellColumns[] = {
    {&Form1::Text8, &CalculatorGrid::Text8, "Text8", 480, 495, QColor(192, 192, 192), false,
     {49, 50, 51, 52, 53, 54, 55, 71}},
    {&Form1::Text1, &CalculatorGrid::Text1, "Text1", 1440, 735, QColor(128, 255, 255), false,
     {1, 2, 3, 4, 5, 33, 38, 70}},
    {&Form1::Text3, &CalculatorGrid::Text3, "Text3", 2400, 735, QColor(192, 255, 192), false,
     {8, 9, 10, 11, 12, 34, 39, 74}},
    {&Form1::Text4, &CalculatorGrid::Text4, "Text4", 3720, 735, QColor(), false, {14, 15, 16, 17, 18, 35, 40, 75}},
    {&Form1::Text6, &CalculatorGrid::Text6, "Text6", 4800, 735, QColor(255, 192, 192), true,
     {22, 23, 24, 25, 26, 36, 41, 76}},
    {&Form1::Text7, &CalculatorGrid::Text7, "Text7", 6840, 735, QColor(), true, {27, 28, 29, 30, 31, 37, 42, 77}},
};

constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

const ButtonRow ButtonRows[] = {
    {&Form1::Command8, "Command8", &TolvanCaption, {5760, 720, 855, 375}, QColor(0, 255, 255),
     &TolvanTip, &Form1::Command8_Click, {Alt, Qt::Key_T}, 82, true},
    {&Form1::Command1, "Command1", &AlternativeCaption, {5760, 1560, 855, 495}, QColor(0, 255, 0),
     &AlternativeTip, &Form1::Command1_Click, {Alt, Qt::Key_A}, 80, false},
    {&Form1::Command7, "Command7", &DutchCaption, {5760, 2400, 855, 255}, QColor(192, 192, 192),
     &DutchTip, &Form1::Command7_Click, {Alt, Qt::Key_D}, 78, true},
    {&Form1::Command3, "Command3", &AboutCaption, {240, 3480, 735, 255}, QColor(255, 128, 255),
     &AboutTip, &Form1::openAbout, {Alt, Qt::Key_B}, 44, false},
    {&Form1::Command4, "Command4", &HelpCaption, {1080, 3480, 735, 255}, QColor(128, 128, 128),
     &HelpTip, &Form1::openHelp, {Qt::NoModifier, Qt::Key_F1}, 48, true},
    {&Form1::Command2, "Command2", &ClearCaption, {3120, 3480, 855, 255}, QColor(255, 0, 0),
     &ClearTip, &Form1::Command2_Click, {Alt, Qt::Key_C}, 43, false},
};

// The arrow buttons are no Tab stops: Alt with an arrow key presses the one
// of the row that has the focus, whichever of its controls that is.
const ShortcutRow ShortcutRows[] = {
    {{Alt, Qt::Key_P}, &Form1::clickPin},
    {{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C}, &Form1::copyTable},
    {{Alt, Qt::Key_Left}, &Form1::clickLeftArrowOfFocusedRow},
    {{Alt, Qt::Key_Right}, &Form1::clickRightArrowOfFocusedRow},
    {{Alt, Qt::Key_N}, &Form1::toggleAnalysis},
    {{Alt, Qt::Key_X}, &Form1::toggleExchange},
};
// clang-format on

// The TabIndex of the controls outside the tables.
const Row Command5TabIndex = {56, 58, 59, 60, 61, 62, 63, 72};
const Row Command6TabIndex = {57, 64, 65, 66, 67, 68, 69, 73};
const Row Check1TabIndex = {83, 84, 85, 86, 87, 88, 89, 90};
constexpr int Text5TabIndex = 20;
constexpr int Text2TabIndex = 79;
constexpr int picTextTabIndex = 81;
constexpr int OnTop1TabIndex = 47;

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

Form1::Form1(const QString &programFolder, QWidget *parent)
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

    // Created back to front: labels lie on the window's surface, the panel
    // behind the buttons over it, and each right arrow over its label cell.
    buildLabels();
    // The panel shows its picture cut at its edges: only that part is kept.
    const QRect panelArea = twipsToPixels(TwipRect{5640, 480, 1095, 2775});
    const QImage panelPicture = readPicture(QStringLiteral(":/calculator/panel.png"));
    picText[0] = new BackdropPanel(QPixmap::fromImage(panelPicture.copy(QRect(QPoint(0, 0), panelArea.size()))), this);
    picText[0]->setObjectName(QStringLiteral("picText(0)"));
    picText[0]->setGeometry(panelArea);
    buildGrid();
    buildButtons();
    buildPin();
    setTabOrderFromLayout();
    nameControlsForScreenReaders(*this);
    buildClipboardAndShortcuts();
    bindCellsToGrid();

    showGrid(CalculatorGrid());
    Arxi();
    buildAnalysis();
    buildExchange();
    Text1[0]->setFocus();
}

Form1::~Form1() = default;

void Form1::buildLabels()
{
    // clang-format off
    const LabelLayout labels[] = {
        {&Form1::Label15, "Label15", QString(), {-240, 3880, 8055, 495}, QString()},
        {&Form1::Label16, "Label16", VersionStrip(), {240, 4005, 7095, 255}, QString()},
        {&Form1::Label1, "Label1", LabelHeading(), {480, 240, 615, 255}, LabelHeadingTip()},
        {&Form1::Label7, "Label7", OddsHeading(), {1440, 240, 735, 255}, OddsHeadingTip()},
        {&Form1::Label12, "Label12", WantedReturnHeading(), {2400, 80, 855, 495},
         WantedReturnHeadingTip()},
        {&Form1::Label11, "Label11", CommissionHeading(), {3720, 240, 855, 255}, CommissionHeadingTip()},
        {&Form1::Label9, "Label9", StakeHeading(), {4800, 75, 1095, 375}, StakeHeadingTip()},
        {&Form1::Label8, "Label8", ProfitHeading(), {6840, 80, 735, 375}, ProfitHeadingTip()},
        {&Form1::Label10, "Label10", RequiredCapitalHeading(), {4920, 3480, 1815, 255}, QString()},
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
    for (QLabel *strip : {Label15, Label16}) {
        strip->setPalette(withColour(strip->palette(), QPalette::Window, stripBackground));
        strip->setAutoFillBackground(true);
    }
}

void Form1::buildGrid()
{
    const QIcon arrowLeft(QPixmap::fromImage(readPicture(QStringLiteral(":/calculator/arrow-left.png"))));
    const QIcon arrowRight(QPixmap::fromImage(readPicture(QStringLiteral(":/calculator/arrow-right.png"))));
    auto makeArrow = [this](const QIcon &icon, const char *name, int row, int left) {
        auto *button = new QPushButton(this);
        button->setObjectName(indexedName(name, row));
        button->setIcon(icon);
        button->setIconSize(QSize(16, 16));
        button->setGeometry(twipsToPixels(TwipRect{left, rowTop(row), BoxSize, BoxSize}));
        return button;
    };

    for (const CellColumn &column : CellColumns) {
        for (int i = 0; i < RowCount; ++i) {
            auto *cell = new GridCell(this);
            cell->setObjectName(indexedName(column.name, i));
            cell->setGeometry(twipsToPixels(TwipRect{column.left, rowTop(i), column.width, CellHeight}));
            cell->setReadOnly(column.readOnly);
            if (column.background.isValid())
                cell->setPalette(withColour(cell->palette(), QPalette::Base, column.background));
            (this->*column.cells)[i] = cell;
        }
        if (column.cells == &Form1::Text8) {
            // Both arrows lie in front of their label cell, which they
            // overlap by 15 twips on either side.
            for (int i = 0; i < RowCount; ++i) {
                Command5[i] = makeArrow(arrowLeft, "Command5", i, 240);
                Command5[i]->setFocusPolicy(Qt::ClickFocus);
                connect(Command5[i], &QPushButton::clicked, this,
                        [this, i] { Text8[i]->setText(selectionStepBack(Text8[i]->text())); });
                Command6[i] = makeArrow(arrowRight, "Command6", i, 960);
                connect(Command6[i], &QPushButton::clicked, this,
                        [this, i] { Text8[i]->setText(selectionStepForward(Text8[i]->text())); });
            }
        }
        if (column.cells == &Form1::Text3) {
            for (int i = 0; i < RowCount; ++i) {
                auto *box = new QCheckBox(this);
                box->setObjectName(indexedName("Check1", i));
                box->setToolTip(FixedValueTip());
                box->setGeometry(twipsToPixels(TwipRect{3240, rowTop(i), BoxSize, BoxSize}));
                Check1[i] = box;
            }
        }
    }

    Text2 = new GridCell(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twipsToPixels(TwipRect{5880, 2760, 615, CellHeight}));
    Text5 = new GridCell(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setGeometry(twipsToPixels(TwipRect{6720, 3480, 855, CellHeight}));
    Text5->setReadOnly(true);
    Text5->setPalette(withColour(Text5->palette(), QPalette::Base, QColor(0, 255, 0)));
}

void Form1::buildButtons()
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

void Form1::setTabOrderFromLayout()
{
    // Every control that can take the focus, at its TabIndex; the buttons
    // that are no Tab stops keep their places but Tab passes them by.
    std::vector<std::pair<int, QWidget *>> order;
    for (const CellColumn &column : CellColumns) {
        for (int i = 0; i < RowCount; ++i)
            order.emplace_back(column.tabIndex[i], (this->*column.cells)[i]);
    }
    for (int i = 0; i < RowCount; ++i) {
        order.emplace_back(Command5TabIndex[i], Command5[i]);
        order.emplace_back(Command6TabIndex[i], Command6[i]);
        order.emplace_back(Check1TabIndex[i], Check1[i]);
    }
    for (const ButtonRow &row : ButtonRows)
        order.emplace_back(row.tabIndex, this->*row.button);
    order.emplace_back(Text5TabIndex, Text5);
    order.emplace_back(Text2TabIndex, Text2);
    order.emplace_back(picTextTabIndex, picText[0]);
    order.emplace_back(OnTop1TabIndex, OnTop1);
    std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1].second, order[k].second);
}

void Form1::bindCellsToGrid()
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
        for (const CellColumn &column : CellColumns)
            bind((this->*column.cells)[i], (m_grid.*column.texts)[i]);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i](bool ticked) {
            m_grid.Check1[i] = ticked;
            gridChanged();
        });
    }
    bind(Text2, m_grid.Text2);
    bind(Text5, m_grid.Text5);
}

void Form1::showGrid(const CalculatorGrid &grid)
{
    // Only changed texts are set, so an untouched cell keeps its cursor,
    // selection and undo history.
    auto show = [](GridCell *cell, const QString &text) {
        if (cell->text() != text)
            cell->setText(text);
    };
    for (int i = 0; i < RowCount; ++i) {
        for (const CellColumn &column : CellColumns)
            show((this->*column.cells)[i], (grid.*column.texts)[i]);
        Check1[i]->setChecked(grid.Check1[i]);
        setProfitColour(i, grid.Text7Colour[i]);
    }
    show(Text2, grid.Text2);
    show(Text5, grid.Text5);
}

void Form1::setProfitColour(int row, ProfitColour colour)
{
    if (m_grid.Text7Colour[row] != colour) {
        m_grid.Text7Colour[row] = colour;
        gridChanged();
    }
    const ProfitColours colours = profitColours(colour);
    Text7[row]->setColours(colours.background, colours.text);
    describeProfitColour(Text7[row], colour);
}

void Form1::setProgramEnd(std::function<void()> programEnd)
{
    m_programEnd = std::move(programEnd);
}

void Form1::Arxi()
{
    const QString programFolder
        = m_programFolderChoice.isEmpty() ? programFolderPath() : asFolderPath(m_programFolderChoice);
    m_savedGrid = SavedGrid(stateLocation(programFolder));
    showGrid(m_savedGrid.restore(grid()));
    // From here on every change is kept as it happens; the grid as read is
    // not written again until it changes.
    m_keptFile = encodeStateFile(m_grid);
    m_keptChanges = new ScheduledWrites([this] { keepGrid(); }, this);
    // Said once, over the window as it first shows.
    if (const QStringList notices = m_savedGrid.notices(); !notices.isEmpty()) {
        QTimer::singleShot(0, this, [this, notices] {
            showMessageBox(this,
                           {ErrorTitle(), paddedPrompt(notices.join(u'\n')), MessageButtons::Ok, MessageAnswer::Ok});
        });
    }
}

void Form1::Ejodos()
{
    if (m_ended)
        return;
    m_ended = true;
    if (const std::optional<QString> failure = saveGrid())
        showMessageBox(this, {ErrorTitle(), paddedPrompt(*failure), MessageButtons::Ok, MessageAnswer::Ok});
    if (const std::optional<QString> failure = saveExchange())
        showMessageBox(this, {ErrorTitle(), paddedPrompt(*failure), MessageButtons::Ok, MessageAnswer::Ok});
    if (m_programEnd)
        m_programEnd();
}

std::optional<QString> Form1::saveGrid()
{
    return m_savedGrid.save(m_grid);
}

void Form1::gridChanged()
{
    if (m_keptChanges)
        m_keptChanges->changed();
}

void Form1::keepGrid()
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

void Form1::comeForward()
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

void Form1::saveWithoutWindow()
{
    if (m_ended)
        return;
    m_ended = true;
    for (const std::optional<QString> &failure : {saveGrid(), saveExchange()}) {
        if (!failure)
            continue;
        const QByteArray line = failure->toUtf8() + '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fflush(stderr);
    }
}

void Form1::closeEvent(QCloseEvent *event)
{
    Ejodos();
    event->accept();
}

void Form1::press(PressResult (*calculation)(CalculatorGrid &, const StakeStep &))
{
    m_lastPress = calculation;
    CalculatorGrid cells = grid();
    const PressResult result = calculation(cells, m_step);
    // The grid is shown first, so a message appears over the cells as the
    // calculation left them.
    showGrid(cells);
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

void Form1::showOutcomeMessage(PressOutcome outcome, bool otherDecimalMark)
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

void Form1::Command1_Click()
{
    press(&pressAlternative);
}

void Form1::Command7_Click()
{
    press(&pressDutch);
}

void Form1::Command8_Click()
{
    press(&pressTolvan);
}

void Form1::Command2_Click()
{
    const MessageAnswer answer
        = showMessageBox(this, {ClearTitle(), promptClear(), MessageButtons::OkCancel, MessageAnswer::Cancel});
    if (answer != MessageAnswer::Ok)
        return;
    CalculatorGrid cells = grid();
    clearAll(cells);
    showGrid(cells);
}

GridCell *Form1::inputCell(InputCell cell) const
{
    switch (cell.column) {
    case InputColumn::Capital:
        break;
    case InputColumn::Odds:
        return Text1[cell.row];
    case InputColumn::WantedReturn:
        return Text3[cell.row];
    case InputColumn::Commission:
        return Text4[cell.row];
    case InputColumn::Label:
        return Text8[cell.row];
    }
    return Text2;
}

void Form1::buildClipboardAndShortcuts()
{
    // A pasted block in the label, odds, wanted-return or commission column
    // fills the cells below and to the right, as one step of undo.
    m_pasteHistory = new PasteHistory(this);
    const std::pair<std::array<GridCell *, RowCount> Form1::*, InputColumn> spreading[] = {
        {&Form1::Text8, InputColumn::Label},
        {&Form1::Text1, InputColumn::Odds},
        {&Form1::Text3, InputColumn::WantedReturn},
        {&Form1::Text4, InputColumn::Commission},
    };
    for (const auto &[cells, column] : spreading) {
        for (int i = 0; i < RowCount; ++i) {
            GridCell *cell = (this->*cells)[i];
            cell->setSpreadsPastes(true);
            cell->setPasteHistory(m_pasteHistory);
            cell->setTakesNumbers(column != InputColumn::Label);
            connect(cell, &GridCell::blockPasted, this,
                    [this, target = InputCell{column, i}](const QString &text) { pasteBlock(target, text); });
        }
    }
    Text2->setTakesNumbers(true);
    for (GridCell *cell : findChildren<GridCell *>()) {
        connect(cell, &GridCell::copyTableRequested, this, &Form1::copyTable);
        connect(cell, &GridCell::analysisRequested, this, &Form1::toggleAnalysis);
        connect(cell, &GridCell::exchangeRequested, this, &Form1::toggleExchange);
    }

    // A column is typed row after row with Enter or the arrow keys; the Tab
    // order stays the layout's.
    for (const CellColumn &column : CellColumns) {
        if (column.readOnly)
            continue;
        const std::array<GridCell *, RowCount> cells = this->*column.cells;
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
    keepShortcutsAfterDeadKeys();
}

void Form1::addMainShortcutsTo(QWidget *window)
{
    // The buttons' keys and the others, but Alt+N: the window has its own.
    auto *keys = new KeyPlaceShortcuts(window);
    for (const ButtonRow &row : ButtonRows)
        keys->add(row.keys, [button = this->*row.button] { button->click(); });
    for (const ShortcutRow &row : ShortcutRows) {
        if (row.action != &Form1::toggleAnalysis)
            keys->add(row.keys, [this, action = row.action] { (this->*action)(); });
    }
}

void Form1::clickPin()
{
    emit OnTop1->Click();
}

void Form1::clickLeftArrowOfFocusedRow()
{
    clickArrowOfFocusedRow(Command5);
}

void Form1::clickRightArrowOfFocusedRow()
{
    clickArrowOfFocusedRow(Command6);
}

void Form1::clickArrowOfFocusedRow(const std::array<QPushButton *, RowCount> &arrows)
{
    const QWidget *focused = QApplication::focusWidget();
    for (int i = 0; i < RowCount; ++i) {
        const QWidget *row[]
            = {Command5[i], Text8[i], Command6[i], Text1[i], Text3[i], Check1[i], Text4[i], Text6[i], Text7[i]};
        if (std::find(std::begin(row), std::end(row), focused) != std::end(row))
            arrows[i]->click();
    }
}

void Form1::copyTable()
{
    QGuiApplication::clipboard()->setText(gridAsTable(grid(), m_step));
}

void Form1::pasteBlock(InputCell target, const QString &text)
{
    const PastePlan plan = spreadPaste(target, text);
    std::vector<PasteHistory::Fill> fills;
    for (const PastePiece &piece : plan.pieces)
        fills.push_back({inputCell(piece.cell), piece.text});
    GridCell *targetCell = inputCell(target);
    m_pasteHistory->fill(fills);
    // What did not fit is told at the cell, without a box to answer.
    if (const QString note = pasteLeftOutNote(plan); !note.isEmpty())
        QToolTip::showText(targetCell->mapToGlobal(QPoint(0, targetCell->height())), note, targetCell);
}

void Form1::buildPin()
{
    // The pin starts red and pointing left at every start: its stored
    // properties say so, and its state is never saved.
    OnTop1 = new OnTop(OnTopProperties::form1Stored(), this);
    OnTop1->setObjectName(QStringLiteral("OnTop1"));
    OnTop1->setGeometry(twipsToPixels(TwipRect{0, 0, 225, 225}));
    OnTop1->setToolTip(PinTip());
    fitPinToDesktop(OnTop1);
    connect(OnTop1, &OnTop::Click, this, [this] { answerPinClick(OnTop1, this); });
}

void Form1::openAbout()
{
    if (!m_about)
        m_about = std::make_unique<frmNFScroll>();
    m_about->openFrom(this);
}

void Form1::openHelp()
{
    if (!m_help)
        m_help = std::make_unique<Form2>();
    m_help->openFrom(this);
}

void Form1::setVisible(bool visible)
{
    // A window shown again counts as a new one for the window manager, which
    // would place it afresh; it goes back to its own place instead. The
    // client rectangle is used, as the frame is unknown while hidden.
    if (visible && isHidden() && m_normalPlace && windowState() == Qt::WindowNoState)
        placeClientArea(this, *m_normalPlace);
    QWidget::setVisible(visible);
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rememberNormalPlace();
}

void Form1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    rememberNormalPlace();
}

void Form1::changeEvent(QEvent *event)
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

void Form1::rememberNormalPlace()
{
    if (m_outerSize->standsAtHeldSize())
        m_normalPlace = geometry();
}

} // namespace quorvane
