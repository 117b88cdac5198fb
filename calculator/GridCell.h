// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace quorvane {

class PasteHistory;

// A single-line cell of the grid: centred text, at most CellCharacterLimit
// characters (what goes past it is cut, with a short note at the cell). Text
// that arrives with line breaks (a paste, a drop) keeps only what comes
// before its first CR or LF, as a one-line box does. A read-only cell still takes
// the focus and lets its text be selected and copied. The numeric keypad's
// decimal key types the user's decimal separator, whatever the keyboard
// layout puts on it, as spreadsheets do. Its context menu also offers to
// copy the whole grid as a table and to open the analysis window and the
// exchange window.
class GridCell : public QLineEdit {
    Q_OBJECT
public:
    explicit GridCell(QWidget *parent = nullptr);

    // Background and text colour, as 0x00RRGGBB.
    void setColours(unsigned background, unsigned text);

    // A cell that spreads pastes hands a pasted block (text with a line
    // break or a tab) to blockPasted instead of keeping its first line.
    void setSpreadsPastes(bool spreads) { m_spreadsPastes = spreads; }

    // A cell of a column that is typed row after row: Enter and Down ask for
    // the same column's next row, Up for the row above.
    void setStepsInColumn(bool steps) { m_stepsInColumn = steps; }

    // A cell that takes a number converts a pasted number written with the
    // other decimal mark to the user's (withDecimalSeparator); typed text is
    // never changed.
    void setTakesNumbers(bool takesNumbers) { m_takesNumbers = takesNumbers; }

    // Undo and redo in the cell first offer themselves to the last paste
    // that filled several cells, which takes them when the cell was one of
    // them.
    void setPasteHistory(PasteHistory *history) { m_pasteHistory = history; }

signals:
    void blockPasted(const QString &text);
    void columnStepRequested(int rows);
    void copyTableRequested();
    // Text that would have gone past the limit was cut.
    void textCut();
    void analysisRequested();
    void exchangeRequested();
    void recordRequested();
    void ledgerRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // True when the clipboard's text was pasted here, spread by blockPasted
    // or converted; false leaves the paste to the line edit.
    bool pasteOwnWay(QClipboard::Mode mode);
    void noteCut();
    void pasteClipboard();
    void undoStep();
    void redoStep();

    bool m_spreadsPastes = false;
    bool m_stepsInColumn = false;
    bool m_takesNumbers = false;
    PasteHistory *m_pasteHistory = nullptr;
};

} // namespace quorvane
