// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace quorvane {

// A key press inside `window` that types no Latin letter, so that a letter's
// shortcut can only be told by the key's place on the keyboard (its X key
// code), as under the Greek layout; nullptr for any other event.
inline const QKeyEvent *keyByPlaceIn(const QWidget *window, QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return nullptr;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != window)
        return nullptr;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        return nullptr;
    return key;
}

// The modifiers of a key press, without the keypad's.
inline Qt::KeyboardModifiers modifiersOf(const QKeyEvent *key)
{
    return key->modifiers() & ~Qt::KeypadModifier;
}

} // namespace quorvane
