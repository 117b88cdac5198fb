#pragma once

#include <QLineEdit>

namespace quorvane {

// A single-line cell of the grid: centred text, no length limit. Text that
// arrives with line breaks (a paste, a drop) keeps only what comes before
// its first CR or LF, as a one-line box does. A read-only cell still takes
// the focus and lets its text be selected and copied. The numeric keypad's
// decimal key types the user's decimal separator, whatever the keyboard
// layout puts on it, as spreadsheets do.
class GridCell : public QLineEdit {
    Q_OBJECT
public:
    explicit GridCell(QWidget *parent = nullptr);

    // Background and text colour, as 0x00RRGGBB.
    void setColours(unsigned background, unsigned text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quorvane
