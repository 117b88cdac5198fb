// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/MessageBoxes.h"

#include "calculator/placement/NoMinimise.h"

#include <QMessageBox>
#include <QPushButton>

namespace quorvane {

namespace {
// A function-local static, made at first use and shared by every call. It starts empty, so real
// boxes are shown.
MessageBoxHandler &currentHandler()
{
    static MessageBoxHandler handler;
    return handler;
}
} // namespace

MessageAnswer showMessageBox(QWidget *parent, const MessageBoxRequest &request)
{
    // An empty std::function tests false, so the real box is shown.
    if (const MessageBoxHandler &handler = currentHandler())
        return handler(parent, request);
    return showRealMessageBox(parent, request);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler)
{
    // The handler in place is moved out first and then replaced, so the caller can put it back
    // later.
    MessageBoxHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

MessageAnswer showRealMessageBox(QWidget *parent, const MessageBoxRequest &request)
{
    QMessageBox box(parent);
    // A minimised box would leave the program waiting for an answer with no
    // window on the screen to give it in.
    offerNoMinimise(&box);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(request.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(request.prompt);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    QPushButton *cancel = nullptr;
    if (request.buttons == MessageButtons::OkCancel) {
        cancel = box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(cancel);
    } else {
        // In a box with only OK, Escape presses OK.
        box.setEscapeButton(ok);
    }
    // Cancel becomes the default only when it was asked for and the box has a Cancel button.
    box.setDefaultButton(request.defaultAnswer == MessageAnswer::Cancel && cancel ? cancel : ok);
    box.exec();
    // Any result other than a click on OK is reported as Cancel.
    return box.clickedButton() == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace quorvane
