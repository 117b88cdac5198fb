// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace quorvane {

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

// One message box of the program: modal, without an icon.
struct MessageBoxRequest {
    QString title;
    QString prompt;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok; // the button that Enter presses
};

// Every message box of the program goes through here, so that tests can
// answer them without a modal loop. Closing an OK/Cancel box counts as Cancel.
MessageAnswer showMessageBox(QWidget *parent, const MessageBoxRequest &request);

// Replaces how message boxes are answered; an empty handler restores the real
// boxes. Returns the handler that was in place.
using MessageBoxHandler = std::function<MessageAnswer(QWidget *parent, const MessageBoxRequest &request)>;
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

// The real, modal QMessageBox.
MessageAnswer showRealMessageBox(QWidget *parent, const MessageBoxRequest &request);

} // namespace quorvane
