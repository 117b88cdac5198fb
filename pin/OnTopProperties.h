// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace quorvane {

// The stored properties of an OnTop control as its host window's layout keeps
// them: keys with values, the keys matched without regard to case.
class OnTopProperties {
public:
    // The values that MainWindow's layout stores for pin.
    static OnTopProperties mainWindowStored();

    bool contains(const QString &key) const;
    // The stored value, or whenMissing when the key is not stored.
    QVariant readProperty(const QString &key, const QVariant &whenMissing = {}) const;
    // Stores the value under the key, replacing any key that differs only in
    // case; a value equal to leaveOutWhen is not stored at all.
    void writeProperty(const QString &key, const QVariant &value, const QVariant &leaveOutWhen = {});
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    // The keys as they were written, in the order of writing.
    QStringList keys() const;

    friend bool operator==(const OnTopProperties &, const OnTopProperties &);

private:
    std::vector<std::pair<QString, QVariant>> m_entries;
};

} // namespace quorvane
