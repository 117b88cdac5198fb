// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SaveSchedule.h"

#include <QTimer>

#include <algorithm>

namespace quorvane {

void SaveSchedule::changed(qint64 now)
{
    if (!m_firstUnwritten)
        m_firstUnwritten = now;
    m_lastChange = now;
}

std::optional<qint64> SaveSchedule::dueAt() const
{
    if (!m_firstUnwritten)
        return std::nullopt;
    const qint64 debounced = std::min(m_lastChange + m_rules.pause, *m_firstUnwritten + m_rules.longestWait);
    if (!m_lastWrite)
        return debounced;
    return std::max(debounced, *m_lastWrite + m_rules.betweenWrites);
}

bool SaveSchedule::isDue(qint64 now) const
{
    const std::optional<qint64> due = dueAt();
    return due && now >= *due;
}

void SaveSchedule::written(qint64 now)
{
    m_firstUnwritten.reset();
    m_lastWrite = now;
}

ScheduledWrites::ScheduledWrites(std::function<void()> write, QObject *parent)
    : QObject(parent)
    , m_write(std::move(write))
    , m_timer(new QTimer(this))
{
    m_clock.start();
    m_timer->setSingleShot(true);
    // Precise: a coarse timer may fire up to 5 % late, past the second.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ScheduledWrites::fire);
}

void ScheduledWrites::changed()
{
    m_schedule.changed(m_clock.elapsed());
    arm();
}

void ScheduledWrites::arm()
{
    const std::optional<qint64> due = m_schedule.dueAt();
    if (!due) {
        m_timer->stop();
        return;
    }
    m_timer->start(int(std::max<qint64>(*due - m_clock.elapsed(), 0)));
}

void ScheduledWrites::fire()
{
    if (m_schedule.isDue(m_clock.elapsed())) {
        // The write holds the event loop, so no change comes while it runs;
        // the next write is a second after its end, however long it took.
        m_write();
        m_schedule.written(m_clock.elapsed());
    }
    arm();
}

} // namespace quorvane
