// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/GridCell.h"

#include "calculator/PasteHistory.h"
#include "calculator/core/CellText.h"
#include "calculator/core/NumberText.h"
#include "calculator/core/PastedNumber.h"
#include "ui/UiTexts.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QToolTip>
#include <QValidator>

#include <functional>
#include <limits>
#include <tuple>
#include <utility>

namespace quorvane {

namespace {

// Every change of a line edit's text passes through its validator, which may
// rewrite it. The validator remembers the text it let through last, which is
// the text before the change, so it can tell which part was inserted: the
// insertion ends at the cursor, and everything after the cursor is the old
// text's tail. Only the inserted part is cut at its first line break, and at
// the cell's character limit, so a paste into the middle of a cell keeps the
// text on both sides.
class SingleLineValidator : public QValidator {
public:
    SingleLineValidator(std::function<void()> onCut, QObject *parent)
        : QValidator(parent)
        , m_onCut(std::move(onCut))
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const qsizetype cursor = qBound(qsizetype(0), qsizetype(pos), input.size());
        const qsizetype oldHeadEnd = qMax(qsizetype(0), m_previous.size() - (input.size() - cursor));
        qsizetype start = 0;
        while (start < cursor && start < oldHeadEnd && input[start] == m_previous[start])
            ++start;
        if (const qsizetype cut = firstLineBreak(input, start, cursor); cut >= 0) {
            input = input.left(cut) + input.mid(cursor);
            pos = int(cut);
        }
        if (input.size() > CellCharacterLimit) {
            const qsizetype insertionEnd = qMin(qsizetype(pos), input.size());
            const qsizetype tail = input.size() - insertionEnd;
            const qsizetype keep
                = cutPosition(QStringView(input).left(insertionEnd), qMax(qsizetype(0), CellCharacterLimit - tail));
            input = input.left(keep) + input.mid(insertionEnd);
            pos = int(keep);
            m_onCut();
        }
        // Whatever else slipped through, the cell holds one line and no more
        // than its limit.
        if (const QString kept = cellText(input); kept.size() != input.size()) {
            input = kept;
            pos = int(qMin(qsizetype(pos), input.size()));
        }
        m_previous = input;
        return Acceptable;
    }

private:
    std::function<void()> m_onCut;
    mutable QString m_previous;
};

// The standard context menu's action for `key`: by its name where Qt gives
// it one, else by the keys shown beside its text (then it gets the name).
QAction *standardAction(QMenu *menu, const char *name, QKeySequence::StandardKey key)
{
    if (auto *action = menu->findChild<QAction *>(QLatin1String(name)))
        return action;
    const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
    for (QAction *action : menu->actions()) {
        if (!keys.isEmpty() && action->text().endsWith(u'\t' + keys)) {
            action->setObjectName(QLatin1String(name));
            return action;
        }
    }
    return nullptr;
}

} // namespace

GridCell::GridCell(QWidget *parent)
    : QLineEdit(parent)
{
    // The limit is the validator's, which can tell the user; the line edit's
    // own would cut silently.
    setMaxLength(std::numeric_limits<int>::max());
    setAlignment(Qt::AlignCenter);
    setValidator(new SingleLineValidator([this] { noteCut(); }, this));
}

void GridCell::noteCut()
{
    // A short note at the cell, no box to answer: the rest was dropped.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), CellCutNote(CellCharacterLimit), this);
    emit textCut();
}

bool GridCell::pasteOwnWay(QClipboard::Mode mode)
{
    if (isReadOnly())
        return false;
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (m_spreadsPastes && (text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r'))) {
        emit blockPasted(text);
        return true;
    }
    if (!m_takesNumbers)
        return false;
    const qsizetype lineBreak = firstLineBreak(text, 0, text.size());
    const QString line = lineBreak < 0 ? text : text.left(lineBreak);
    const QString converted = withDecimalSeparator(line, decimalSeparator());
    if (converted == line)
        return false;
    insert(converted);
    return true;
}

void GridCell::pasteClipboard()
{
    if (!pasteOwnWay(QClipboard::Clipboard))
        paste();
}

void GridCell::undoStep()
{
    if (!m_pasteHistory || !m_pasteHistory->undo(this))
        undo();
}

void GridCell::redoStep()
{
    if (!m_pasteHistory || !m_pasteHistory->redo(this))
        redo();
}

void GridCell::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::tuple<const char *, QKeySequence::StandardKey, void (GridCell::*)()> ownActions[] = {
        {"edit-paste", QKeySequence::Paste, &GridCell::pasteClipboard},
        {"edit-undo", QKeySequence::Undo, &GridCell::undoStep},
        {"edit-redo", QKeySequence::Redo, &GridCell::redoStep},
    };
    for (const auto &[name, key, ownWay] : ownActions) {
        if (QAction *action = standardAction(menu, name, key)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, ownWay);
        }
    }
    menu->addSeparator();
    QAction *copyTable = menu->addAction(CopyTableAction());
    copyTable->setObjectName(QStringLiteral("copy-table"));
    connect(copyTable, &QAction::triggered, this, &GridCell::copyTableRequested);
    QAction *analysis = menu->addAction(AnalysisAction());
    analysis->setObjectName(QStringLiteral("analysis"));
    connect(analysis, &QAction::triggered, this, &GridCell::analysisRequested);
    QAction *exchange = menu->addAction(ExchangeAction());
    exchange->setObjectName(QStringLiteral("exchange"));
    connect(exchange, &QAction::triggered, this, &GridCell::exchangeRequested);
    QAction *record = menu->addAction(RecordInLedgerAction());
    record->setObjectName(QStringLiteral("record-in-ledger"));
    connect(record, &QAction::triggered, this, &GridCell::recordRequested);
    QAction *ledger = menu->addAction(LedgerAction());
    ledger->setObjectName(QStringLiteral("ledger"));
    connect(ledger, &QAction::triggered, this, &GridCell::ledgerRequested);
    menu->popup(event->globalPos());
    event->accept();
}

void GridCell::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X selection.
    if (event->button() == Qt::MiddleButton && pasteOwnWay(QClipboard::Selection)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void GridCell::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && pasteOwnWay(QClipboard::Clipboard)) {
        event->accept();
        return;
    }
    // Ctrl+Y redoes as well, whatever the platform's redo keys are.
    const bool ctrlY = event->key() == Qt::Key_Y && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (!isReadOnly() && (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) || ctrlY)) {
        if (event->matches(QKeySequence::Undo))
            undoStep();
        else
            redoStep();
        event->accept();
        return;
    }
    if (m_stepsInColumn && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const int key = event->key();
        int rows = 0;
        if (key == Qt::Key_Up)
            rows = -1;
        else if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)
            rows = 1;
        if (rows != 0) {
            emit columnStepRequested(rows);
            event->accept();
            return;
        }
    }
    const bool keypadDecimal = event->modifiers().testFlag(Qt::KeypadModifier)
        && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (keypadDecimal && !isReadOnly()) {
        insert(decimalSeparator());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void GridCell::setColours(unsigned background, unsigned text)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor::fromRgb(background));
    colours.setColor(QPalette::Text, QColor::fromRgb(text));
    setPalette(colours);
}

} // namespace quorvane
