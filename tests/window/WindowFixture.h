#pragma once

#include "ApplicationLook.h"
#include "CalculatorGrid.h"
#include "Form1.h"
#include "MessageBoxes.h"

#include <QApplication>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>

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

    explicit ScriptedMessageBoxes(const Form1 *const *form)
        : m_form(form)
    {
        setMessageBoxHandler([this](QWidget *, const MessageBoxRequest &request) {
            shown.append({request, *m_form ? (*m_form)->grid() : CalculatorGrid()});
            if (m_answers.empty()) {
                ++unexpected;
                return MessageAnswer::Cancel;
            }
            const MessageAnswer answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }
    ~ScriptedMessageBoxes() { setMessageBoxHandler({}); }
    ScriptedMessageBoxes(const ScriptedMessageBoxes &) = delete;
    ScriptedMessageBoxes &operator=(const ScriptedMessageBoxes &) = delete;

    void expect(MessageAnswer answer) { m_answers.push_back(answer); }
    bool allAnswered() const { return m_answers.empty(); }

    QList<Shown> shown;
    int unexpected = 0;

private:
    const Form1 *const *m_form;
    std::deque<MessageAnswer> m_answers;
};

// A main window whose saved grid lives in a fresh temporary folder, and
// whose close does not end the test program.
struct WindowUnderTest {
    QTemporaryDir folder;
    std::unique_ptr<Form1> form;
    int programEnds = 0;

    WindowUnderTest() { open(); }

    void open()
    {
        form = std::make_unique<Form1>(folder.path());
        form->setProgramEnd([this] { ++programEnds; });
    }
};

inline void applyLookOnce()
{
    applyApplicationLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
}

} // namespace quorvane
