// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/KeyPlaceShortcuts.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <string_view>

namespace quorvane {

namespace {

// The letter rows of a PC keyboard and the X key code of each row's first
// key; the codes run on along a row.
struct LetterRow {
    std::string_view letters;
    quint32 firstPlace;
};
constexpr LetterRow LetterRows[] = {{"QWERTYUIOP", 24}, {"ASDFGHJKL", 38}, {"ZXCVBNM", 52}};

// The editing keys of a line edit that go by their place.
constexpr Qt::Key EditingLetters[] = {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_Y};

// The modifiers of a key press, without the keypad's.
Qt::KeyboardModifiers modifiersOf(const QKeyEvent *key)
{
    return key->modifiers() & ~Qt::KeypadModifier;
}

} // namespace

KeyPlaceShortcuts::KeyPlaceShortcuts(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    watch(window);
}

quint32 KeyPlaceShortcuts::placeOf(Qt::Key letter)
{
    if (letter < Qt::Key_A || letter > Qt::Key_Z)
        return 0;
    const char name = char('A' + (letter - Qt::Key_A));
    for (const LetterRow &row : LetterRows) {
        if (const std::size_t at = row.letters.find(name); at != std::string_view::npos)
            return row.firstPlace + quint32(at);
    }
    return 0;
}

void KeyPlaceShortcuts::add(KeyChord chord, std::function<void()> action)
{
    auto *shortcut = new QShortcut(QKeySequence(chord.modifiers | chord.key), m_window);
    connect(shortcut, &QShortcut::activated, this, action);
    m_shortcuts.push_back({chord, placeOf(chord.key), std::move(action)});
}

void KeyPlaceShortcuts::addEditingKeys()
{
    m_editingKeys = true;
}

void KeyPlaceShortcuts::watch(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

const QKeyEvent *KeyPlaceShortcuts::keyByPlace(QObject *watched, QEvent *event) const
{
    // A press in this window whose key types no Latin letter: only its place
    // can tell a letter's shortcut then. A popup of the window's (a list's
    // drop-down) is a window of its own and keeps its keys.
    if (event->type() != QEvent::KeyPress)
        return nullptr;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window)
        return nullptr;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        return nullptr;
    return key;
}

bool KeyPlaceShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    // Widgets put into the window later are watched too.
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watch(static_cast<QWidget *>(child));
        return false;
    }
    const QKeyEvent *key = keyByPlace(watched, event);
    if (!key || key->nativeScanCode() == 0)
        return false;
    const Qt::KeyboardModifiers modifiers = modifiersOf(key);
    for (const Shortcut &shortcut : m_shortcuts) {
        if (shortcut.place != 0 && shortcut.place == key->nativeScanCode() && shortcut.chord.modifiers == modifiers) {
            shortcut.action();
            return true;
        }
    }
    if (!m_editingKeys || !(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    for (const Qt::Key latin : EditingLetters) {
        if (placeOf(latin) == key->nativeScanCode()) {
            QKeyEvent asLatin(QEvent::KeyPress, latin, key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                              key->nativeModifiers(), QString(), key->isAutoRepeat(), key->count(), key->device());
            QCoreApplication::sendEvent(watched, &asLatin);
            return true;
        }
    }
    return false;
}

} // namespace quorvane
