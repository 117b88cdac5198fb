// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the texts that Qt itself gives the program's message boxes and text
// cells, under the settings of the environment it runs in: the buttons of an
// OK/Cancel box, read while the box is open, then the cell's context menu,
// one text a line. Set up as the program's main sets it up.

#include "calculator/GridCell.h"
#include "calculator/MessageBoxes.h"
#include "calculator/StandardTexts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const auto standardTexts = quorvane::installStandardTexts();
    QTextStream out(stdout);

    QTimer::singleShot(0, [&out] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            out << "no message box\n";
            QApplication::exit(1);
            return;
        }
        for (QMessageBox::StandardButton button : {QMessageBox::Ok, QMessageBox::Cancel})
            out << "button " << (box->button(button) ? box->button(button)->text() : QStringLiteral("(none)")) << '\n';
        box->reject();
    });
    quorvane::showRealMessageBox(nullptr,
                                 {QStringLiteral(" ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ"), QStringLiteral("?"),
                                  quorvane::MessageButtons::OkCancel, quorvane::MessageAnswer::Cancel});

    quorvane::GridCell cell;
    cell.setText(QStringLiteral("1,5"));
    const std::unique_ptr<QMenu> menu(cell.createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        // The shortcut follows a tab; it is Qt's own and no part of the text.
        if (!action->isSeparator())
            out << "menu " << action->text().section(u'\t', 0, 0) << '\n';
    }
    return 0;
}
