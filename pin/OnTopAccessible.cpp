// SPDX-License-Identifier: GPL-3.0-or-later
#include "pin/OnTopAccessible.h"

#include "pin/OnTop.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quorvane {

namespace {

class OnTopInterface : public QAccessibleWidget {
public:
    explicit OnTopInterface(OnTop *pin)
        : QAccessibleWidget(pin, QAccessible::CheckBox)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = pin()->Display();
        return state;
    }

    QStringList actionNames() const override { return QStringList{toggleAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        // The pin only reports the click; its host turns it.
        if (actionName == toggleAction() || actionName == pressAction())
            emit pin()->Click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    OnTop *pin() const { return static_cast<OnTop *>(widget()); }
};

QAccessibleInterface *onTopFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(OnTop::staticMetaObject.className()) && object && object->isWidgetType())
        return new OnTopInterface(static_cast<OnTop *>(object));
    return nullptr;
}

} // namespace

void makePinAccessible(OnTop *pin)
{
    static const bool installed = [] {
        QAccessible::installFactory(onTopFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // An interface made for the pin before the factory was there (the
    // bridge may ask as soon as the widget exists) is a plain widget's:
    // dropped, so that the next request makes the check box.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(pin);
        made && made->role() != QAccessible::CheckBox)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QObject::connect(pin, &OnTop::DisplayChange, pin, [pin](bool &) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(pin, changed);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace quorvane
