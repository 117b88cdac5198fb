#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace quorvane {

// A single-line cell of the grid: centred text, no length limit. Text that
// arrives with line breaks (a paste, a drop) keeps only what comes before
// its first CR or LF, as a one-line box does. A read-only cell still takes
// the focus and lets its text be selected and copied. The numeric keypad's
// decimal key types the user's decimal separator, whatever the keyboard
// layout puts on it, as spreadsheets do. Its context menu also offers to
// copy the whole grid as a table and to open the analysis window.
class GridCell : public QLineEdit {
    Q_OBJECT
public:
    explicit GridCell(QWidget *parent = nullptr);

    // Background and text colour, as 0x00RRGGBB.
    void setColours(unsigned background, unsigned text);

    // A cell that spreads pastes hands a pasted block (text with a line
    // break or a tab) to blockPasted instead of keeping its first line.
    void setSpreadsPastes(bool spreads) { m_spreadsPastes = spreads; }

signals:
    void blockPasted(const QString &text);
    void copyTableRequested();
    void analysisRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // True when the clipboard's text went to blockPasted.
    bool spreadBlock(QClipboard::Mode mode);
    void pasteClipboard();

    bool m_spreadsPastes = false;
};

} // namespace quorvane
