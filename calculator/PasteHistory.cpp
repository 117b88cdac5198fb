// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/PasteHistory.h"

#include "calculator/GridCell.h"

#include <algorithm>

namespace quorvane {

namespace {

// Replaces the cell's text as a step of its own history. A move of the
// cursor closes the step, as the line edit's own paste does, so that typing
// after it is undone on its own.
void replaceText(GridCell *cell, const QString &text)
{
    cell->selectAll();
    cell->insert(text);
    const int end = int(cell->text().size());
    if (end > 0) {
        cell->setCursorPosition(0);
        cell->setCursorPosition(end);
    }
}

} // namespace

void PasteHistory::fill(const std::vector<Fill> &fills)
{
    m_steps.clear();
    m_undone = false;
    for (const Fill &fill : fills) {
        const QString before = fill.cell->text();
        replaceText(fill.cell, fill.text);
        // A cell that the paste left as it was has no step in its history to
        // undo, and stays out of the record.
        if (fill.cell->text() != before)
            m_steps.push_back({fill.cell, before, fill.cell->text()});
    }
}

bool PasteHistory::applies(const GridCell *cell, bool undone) const
{
    if (m_undone != undone)
        return false;
    if (std::none_of(m_steps.begin(), m_steps.end(), [cell](const Step &step) { return step.cell == cell; }))
        return false;
    return std::all_of(m_steps.begin(), m_steps.end(), [undone](const Step &step) {
        return step.cell && step.cell->text() == (undone ? step.before : step.after);
    });
}

bool PasteHistory::undo(const GridCell *cell)
{
    if (!applies(cell, false))
        return false;
    bringTo(true);
    return true;
}

bool PasteHistory::redo(const GridCell *cell)
{
    if (!applies(cell, true))
        return false;
    bringTo(false);
    return true;
}

void PasteHistory::bringTo(bool undone)
{
    for (const Step &step : m_steps) {
        const QString &wanted = undone ? step.before : step.after;
        if (undone)
            step.cell->undo();
        else
            step.cell->redo();
        // Should the cell's history have merged the paste with what came
        // before it, its text is set to the wanted one as a step of its own.
        if (step.cell->text() != wanted)
            replaceText(step.cell, wanted);
    }
    m_undone = undone;
}

} // namespace quorvane
