#include "GridCell.h"

#include "NumberText.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QValidator>

#include <limits>

namespace quorvane {

namespace {

qsizetype firstLineBreak(const QString &text, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    }
    return -1;
}

// Every change of a line edit's text passes through its validator, which may
// rewrite it. The validator remembers the text it let through last, which is
// the text before the change, so it can tell which part was inserted: the
// insertion ends at the cursor, and everything after the cursor is the old
// text's tail. Only the inserted part is cut at its first line break, so a
// paste into the middle of a cell keeps the text on both sides.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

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
        // Whatever else slipped through, the cell holds one line.
        if (const qsizetype cut = firstLineBreak(input, 0, input.size()); cut >= 0) {
            input.truncate(cut);
            pos = int(qMin(qsizetype(pos), cut));
        }
        m_previous = input;
        return Acceptable;
    }

private:
    mutable QString m_previous;
};

} // namespace

GridCell::GridCell(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    setAlignment(Qt::AlignCenter);
    setValidator(new SingleLineValidator(this));
}

bool GridCell::spreadBlock(QClipboard::Mode mode)
{
    if (!m_spreadsPastes || isReadOnly())
        return false;
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r'))
        return false;
    emit blockPasted(text);
    return true;
}

void GridCell::pasteClipboard()
{
    if (!spreadBlock(QClipboard::Clipboard))
        paste();
}

void GridCell::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *pasteAction = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(pasteAction, &QAction::triggered, nullptr, nullptr);
        connect(pasteAction, &QAction::triggered, this, &GridCell::pasteClipboard);
    }
    menu->addSeparator();
    QAction *copyTable = menu->addAction(QStringLiteral("Αντιγραφή πίνακα"));
    copyTable->setObjectName(QStringLiteral("copy-table"));
    connect(copyTable, &QAction::triggered, this, &GridCell::copyTableRequested);
    QAction *analysis = menu->addAction(QStringLiteral("Ανάλυση…"));
    analysis->setObjectName(QStringLiteral("analysis"));
    connect(analysis, &QAction::triggered, this, &GridCell::analysisRequested);
    menu->popup(event->globalPos());
    event->accept();
}

void GridCell::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X selection.
    if (event->button() == Qt::MiddleButton && spreadBlock(QClipboard::Selection)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void GridCell::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && spreadBlock(QClipboard::Clipboard)) {
        event->accept();
        return;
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
