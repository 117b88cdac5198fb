// SPDX-License-Identifier: GPL-3.0-or-later
#include "pin/OnTopProperties.h"

#include <QStringList>

#include <algorithm>

namespace quorvane {

namespace {

// Generic over the container, so one search serves the const readers and the writers; the first
// key equal ignoring case wins.
auto findKey(auto &entries, const QString &key)
{
    return std::find_if(entries.begin(), entries.end(),
                        [&](const auto &entry) { return entry.first.compare(key, Qt::CaseInsensitive) == 0; });
}

} // namespace

OnTopProperties OnTopProperties::mainWindowStored()
{
    OnTopProperties stored;
    // 397 hundredths of a millimetre is the extent writeProperties gives the 15-pixel control.
    stored.setValue(QStringLiteral("_extentx"), 397);
    stored.setValue(QStringLiteral("_extenty"), 397);
    stored.setValue(QStringLiteral("display"), false);
    stored.setValue(QStringLiteral("displaycolor"), 255);
    return stored;
}

bool OnTopProperties::contains(const QString &key) const
{
    return findKey(m_entries, key) != m_entries.end();
}

QVariant OnTopProperties::readProperty(const QString &key, const QVariant &whenMissing) const
{
    const auto found = findKey(m_entries, key);
    return found == m_entries.end() ? whenMissing : found->second;
}

void OnTopProperties::writeProperty(const QString &key, const QVariant &value, const QVariant &leaveOutWhen)
{
    // The default, an invalid leaveOutWhen, never counts as a match, so the value is stored. A
    // value set back to its default removes the earlier entry and drops out of keys().
    if (leaveOutWhen.isValid() && value == leaveOutWhen)
        remove(key);
    else
        setValue(key, value);
}

void OnTopProperties::setValue(const QString &key, const QVariant &value)
{
    const auto found = findKey(m_entries, key);
    if (found == m_entries.end())
        m_entries.emplace_back(key, value);
    else
        *found = {key, value};
}

void OnTopProperties::remove(const QString &key)
{
    const auto found = findKey(m_entries, key);
    if (found != m_entries.end())
        m_entries.erase(found);
}

QStringList OnTopProperties::keys() const
{
    QStringList keys;
    for (const auto &entry : m_entries)
        keys.append(entry.first);
    return keys;
}

bool operator==(const OnTopProperties &a, const OnTopProperties &b)
{
    if (a.m_entries.size() != b.m_entries.size())
        return false;
    // With equal sizes and keys unique regardless of case, finding each entry of a in b shows the
    // two hold the same values, whatever their order or the case of their keys.
    return std::all_of(a.m_entries.begin(), a.m_entries.end(),
                       [&](const auto &entry) { return b.readProperty(entry.first) == entry.second; });
}

} // namespace quorvane
