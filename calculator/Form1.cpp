// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/Form1.h"

#include "calculator/AccessibleNames.h"
#include "calculator/AnalysisWindow.h"
#include "ui/UiTexts.h"
#include "calculator/DeadKeyShortcuts.h"
#include "calculator/GridCell.h"
#include "calculator/PasteHistory.h"
#include "calculator/MessageBoxes.h"
#include "calculator/BackdropPanel.h"
#include "calculator/core/GridTable.h"
#include "calculator/core/SelectionList.h"
#include "calculator/core/StateFile.h"
#include "help/Form2.h"
#include "calculator/placement/HeldOuterSize.h"
#include "calculator/KeyPlace.h"
#include "pin/KeepOnTop.h"
#include "pin/OnTop.h"
#include "pin/OnTopOffer.h"
#include "pin/OnTopProperties.h"
#include "resources/Pictures.h"
#include "about/frmNFScroll.h"
#include "ui/Twips.h"
#include "calculator/placement/WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <QTimer>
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

struct ButtonLayout {
    QPushButton *Form1::*button;
    const char *name;
    QString (*caption)(); // looked up as the button is made, in the user's language
    TwipRect rect;
    QColor background;
    QString (*tooltip)();
    int tabIndex;
    bool tabStop;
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

const ButtonLayout ButtonLayouts[] = {
    {&Form1::Command8, "Command8", &TolvanCaption, {5760, 720, 855, 375}, QColor(0, 255, 255),
     &TolvanTip, 82, true},
    {&Form1::Command1, "Command1", &AlternativeCaption, {5760, 1560, 855, 495}, QColor(0, 255, 0),
     &AlternativeTip, 80, false},
    {&Form1::Command7, "Command7", &DutchCaption, {5760, 2400, 855, 255}, QColor(192, 192, 192),
     &DutchTip, 78, true},
    {&Form1::Command3, "Command3", &AboutCaption, {240, 3480, 735, 255}, QColor(255, 128, 255),
     &AboutTip, 44, false},
    {&Form1::Command4, "Command4", &HelpCaption, {1080, 3480, 735, 255}, QColor(128, 128, 128),
     &HelpTip, 48, true},
    {&Form1::Command2, "Command2", &ClearCaption, {3120, 3480, 855, 255}, QColor(255, 0, 0),
     &ClearTip, 43, false},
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
    for (const ButtonLayout &layout : ButtonLayouts) {
        auto *button = new QPushButton(layout.caption(), this);
        button->setObjectName(QLatin1String(layout.name));
        button->setGeometry(twipsToPixels(layout.rect));
        button->setPalette(withColour(button->palette(), QPalette::Button, layout.background));
        button->setToolTip(layout.tooltip());
        button->setFocusPolicy(layout.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        this->*layout.button = button;
    }
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::openAbout);
    connect(Command4, &QPushButton::clicked, this, &Form1::openHelp);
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
    for (const ButtonLayout &layout : ButtonLayouts)
        order.emplace_back(layout.tabIndex, this->*layout.button);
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
        connect(cell, &QLineEdit::textChanged, this, [&kept](const QString &text) { kept = text; });
    };
    for (int i = 0; i < RowCount; ++i) {
        for (const CellColumn &column : CellColumns)
            bind((this->*column.cells)[i], (m_grid.*column.texts)[i]);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i](bool ticked) { m_grid.Check1[i] = ticked; });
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
    m_grid.Text7Colour[row] = colour;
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
    if (m_programEnd)
        m_programEnd();
}

std::optional<QString> Form1::saveGrid()
{
    return m_savedGrid.save(m_grid);
}

void Form1::saveWithoutWindow()
{
    if (m_ended)
        return;
    m_ended = true;
    if (const std::optional<QString> failure = saveGrid()) {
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
    CalculatorGrid cells = grid();
    const PressResult result = calculation(cells, m_step);
    // The grid is shown first, so a message appears over the cells as the
    // calculation left them.
    showGrid(cells);
    showOutcomeMessage(result.outcome);
    // After an input error the cell to mend first has the focus, its text
    // selected to be typed over.
    if (result.outcome == PressOutcome::InputErrorA || result.outcome == PressOutcome::InputErrorB) {
        GridCell *faulty = inputCell(result.faultyCell);
        faulty->setFocus(Qt::OtherFocusReason);
        faulty->selectAll();
    }
}

void Form1::showOutcomeMessage(PressOutcome outcome)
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

    // Every button from the keyboard, wherever the focus is in the window.
    // A shortcut clicks its button, so it does exactly what a click does.
    // Each letter also has its key's place on a PC keyboard (the X keyboard
    // code), so that the same physical keys work under a layout whose keys
    // type other letters there, as the Greek layout does.
    const auto click = [](QAbstractButton *button) { return [button] { button->click(); }; };
    // The arrow buttons are no Tab stops: Alt with an arrow key presses the
    // one of the row that has the focus, whichever of its controls that is.
    const auto clickArrowOfFocusedRow = [this](std::array<QPushButton *, RowCount> Form1::*arrows) {
        return [this, arrows] {
            const QWidget *focused = QApplication::focusWidget();
            for (int i = 0; i < RowCount; ++i) {
                const QWidget *row[]
                    = {Command5[i], Text8[i], Command6[i], Text1[i], Text3[i], Check1[i], Text4[i], Text6[i], Text7[i]};
                if (std::find(std::begin(row), std::end(row), focused) != std::end(row))
                    (this->*arrows)[i]->click();
            }
        };
    };
    m_keyShortcuts = {
        {Qt::AltModifier, Qt::Key_A, 38, click(Command1)},
        {Qt::AltModifier, Qt::Key_D, 40, click(Command7)},
        {Qt::AltModifier, Qt::Key_T, 28, click(Command8)},
        {Qt::AltModifier, Qt::Key_C, 54, click(Command2)},
        {Qt::AltModifier, Qt::Key_B, 56, click(Command3)},
        {Qt::NoModifier, Qt::Key_F1, 0, click(Command4)},
        {Qt::AltModifier, Qt::Key_P, 33, [this] { emit OnTop1->Click(); }},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C, 54, [this] { copyTable(); }},
        {Qt::AltModifier, Qt::Key_Left, 0, clickArrowOfFocusedRow(&Form1::Command5)},
        {Qt::AltModifier, Qt::Key_Right, 0, clickArrowOfFocusedRow(&Form1::Command6)},
        {Qt::AltModifier, Qt::Key_N, AnalysisKeyCode, [this] { toggleAnalysis(); }},
    };
    for (const KeyShortcut &shortcut : m_keyShortcuts)
        connect(new QShortcut(QKeySequence(shortcut.modifiers | shortcut.key), this), &QShortcut::activated, this,
                shortcut.action);
    qApp->installEventFilter(this);
    keepShortcutsAfterDeadKeys();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // A key that types no Latin letter never matches a letter's shortcut:
    // its place on the keyboard decides then.
    const QKeyEvent *key = keyByPlaceIn(this, watched, event);
    if (!key)
        return false;
    const Qt::KeyboardModifiers modifiers = modifiersOf(key);
    for (const KeyShortcut &shortcut : m_keyShortcuts) {
        if (shortcut.physicalKey != 0 && shortcut.physicalKey == key->nativeScanCode()
            && shortcut.modifiers == modifiers) {
            shortcut.action();
            return true;
        }
    }
    // The cells' own editing keys (select all, copy, cut, paste, undo, redo)
    // by their place too: the cell gets the key as the Latin letter.
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    static constexpr std::pair<quint32, Qt::Key> editingKeys[] = {
        {38, Qt::Key_A}, {54, Qt::Key_C}, {53, Qt::Key_X}, {55, Qt::Key_V}, {52, Qt::Key_Z}, {29, Qt::Key_Y},
    };
    for (const auto &[physicalKey, latin] : editingKeys) {
        if (physicalKey == key->nativeScanCode()) {
            QKeyEvent asLatin(QEvent::KeyPress, latin, key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                              key->nativeModifiers(), QString(), key->isAutoRepeat(), key->count(), key->device());
            QCoreApplication::sendEvent(watched, &asLatin);
            return true;
        }
    }
    return false;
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
