// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace quorvane {

class GridCell;

// The last paste that filled several cells, so that one undo in any of them
// takes the whole paste back and one redo puts it in again. Each cell keeps
// its own undo history as well: the paste is one step of each cell's history,
// and undoing or redoing the paste undoes or redoes that step in every cell.
// While a cell of the paste shows another text (typed after it), the record
// does not apply and each cell's keys undo only that cell; a later paste
// replaces the record.
class PasteHistory : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    struct Fill {
        GridCell *cell;
        QString text;
    };
    // Replaces the whole text of each cell and remembers the paste.
    void fill(const std::vector<Fill> &fills);

    // Undoes or redoes the remembered paste when `cell` is one of its cells
    // and every cell still shows what the paste left (for an undo) or held
    // before it (for a redo); false, with nothing done, otherwise.
    bool undo(const GridCell *cell);
    bool redo(const GridCell *cell);

private:
    struct Step {
        QPointer<GridCell> cell;
        QString before;
        QString after;
    };
    bool applies(const GridCell *cell, bool undone) const;
    // Brings every cell from one side of the paste to the other, by the
    // cell's own undo or redo where that reaches exactly the wanted text.
    void bringTo(bool undone);

    std::vector<Step> m_steps;
    bool m_undone = false;
};

} // namespace quorvane
