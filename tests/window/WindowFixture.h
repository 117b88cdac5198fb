// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/ApplicationLook.h"
#include "calculator/MainWindow.h"
#include "calculator/MessageBoxes.h"
#include "calculator/core/CalculatorGrid.h"
#include "tests/support/GridText.h"

#include <QApplication>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace quorvane {

// Answers the program's message boxes from a script instead of a modal loop,
// and remembers each box with the grid that the window showed behind it.
// A box that the script did not expect is an error of the test.
class ScriptedMessageBoxes {
public:
    struct Shown {
        MessageBoxRequest request;
        CalculatorGrid gridBehind;
    };

    // `gridBehind` tells what the window shows when a box appears.
    explicit ScriptedMessageBoxes(std::function<CalculatorGrid()> gridBehind)
        : m_gridBehind(std::move(gridBehind))
    {
        answerFromScript();
    }
    ~ScriptedMessageBoxes() { setMessageBoxHandler({}); }
    ScriptedMessageBoxes(const ScriptedMessageBoxes &) = delete;
    ScriptedMessageBoxes &operator=(const ScriptedMessageBoxes &) = delete;

    void expect(MessageAnswer answer) { m_answers.push_back(answer); }
    bool allAnswered() const { return m_answers.empty(); }

    // The real, modal boxes show until answerFromScript(), for a test of
    // the real box.
    void showRealBoxes() { setMessageBoxHandler({}); }
    void answerFromScript()
    {
        setMessageBoxHandler([this](QWidget *, const MessageBoxRequest &request) {
            shown.append({request, m_gridBehind()});
            if (m_answers.empty()) {
                ++unexpected;
                return MessageAnswer::Cancel;
            }
            const MessageAnswer answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }

    QList<Shown> shown;
    int unexpected = 0;

private:
    std::function<CalculatorGrid()> m_gridBehind;
    std::deque<MessageAnswer> m_answers;
};

// A main window whose saved grid lives in a fresh temporary folder, whose
// close does not end the test program, and whose message boxes are answered
// by the script in `boxes`.
struct WindowUnderTest {
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> form;
    int programEnds = 0;
    ScriptedMessageBoxes boxes{[this] { return form ? form->grid() : CalculatorGrid(); }};

    WindowUnderTest() { open(); }

    // A new window in the same folder, as at the next start.
    void open()
    {
        form.reset();
        form = std::make_unique<MainWindow>(folder.path());
        form->setProgramEnd([this] { ++programEnds; });
    }
};

inline void applyLookOnce()
{
    applyApplicationLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
}

} // namespace quorvane
