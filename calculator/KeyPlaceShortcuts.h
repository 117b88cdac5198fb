// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace quorvane {

// Keys held with a key: Alt with A, say, or F1 alone.
struct KeyChord {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
};

// A window's keyboard shortcuts. Each is a Qt shortcut of the window; one
// whose key is a Latin letter is also known by that letter's place on a PC
// keyboard (its X key code), so the same physical keys work under a layout
// whose keys type other letters there, as the Greek layout does: Alt with
// the key of A types Alt+α there, and still presses what Alt+A presses.
// The filter that tells a key by its place watches the window and the
// widgets in it, and nothing else.
class KeyPlaceShortcuts : public QObject {
public:
    explicit KeyPlaceShortcuts(QWidget *window);

    void add(KeyChord chord, std::function<void()> action);

    // The cells' editing keys by their place as well: Ctrl with the key of
    // A, C, X, V, Z or Y (Shift too) reaches the focused widget as the Latin
    // letter, so a line edit selects, copies, cuts, pastes, undoes and redoes.
    void addEditingKeys();

    // The X key code of a Latin letter's key on a PC keyboard; 0 for a key
    // that is no Latin letter.
    static quint32 placeOf(Qt::Key letter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *widget);
    const QKeyEvent *keyByPlace(QObject *watched, QEvent *event) const;

    struct Shortcut {
        KeyChord chord;
        quint32 place;
        std::function<void()> action;
    };
    QWidget *m_window;
    std::vector<Shortcut> m_shortcuts;
    bool m_editingKeys = false;
};

} // namespace quorvane
