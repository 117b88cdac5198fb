// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QtGlobal>

#include <functional>
#include <optional>

class QTimer;

namespace quorvane {

// When a grid that changes is written again, so that every change is on disk
// within a second while the disk stays quiet: a write waits until the
// changes have paused for a moment (a short debounce), but never longer than
// the longest wait after the first change not yet written, and two writes are
// always at least a second apart. Nothing is due while nothing has changed.
// Times are milliseconds of a monotonic clock, given by the caller, so the
// rule is the same under a test's clock as under the program's.
class SaveSchedule {
public:
    struct Rules {
        qint64 pause = 300;          // quiet time after the last change
        qint64 longestWait = 800;    // after the first change not yet written
        qint64 betweenWrites = 1000; // from one write's end to the next one's start
    };

    SaveSchedule() = default;
    explicit SaveSchedule(Rules rules)
        : m_rules(rules)
    {
    }

    // The grid changed at `now`.
    void changed(qint64 now);
    // When the next write is due; nothing when nothing waits to be written.
    std::optional<qint64> dueAt() const;
    // Whether a write is due at `now`.
    bool isDue(qint64 now) const;
    // A write (successful or not) of everything changed so far ended at
    // `now`; nothing changed while it ran.
    void written(qint64 now);

    const Rules &rules() const { return m_rules; }

private:
    Rules m_rules;
    std::optional<qint64> m_firstUnwritten;
    qint64 m_lastChange = 0;
    std::optional<qint64> m_lastWrite;
};

// Runs `write` as the schedule says, on the event loop, with the monotonic
// clock: changed() after every change of the grid.
class ScheduledWrites : public QObject {
    Q_OBJECT
public:
    explicit ScheduledWrites(std::function<void()> write, QObject *parent = nullptr);

    void changed();

private:
    void arm();
    void fire();

    std::function<void()> m_write;
    SaveSchedule m_schedule;
    QElapsedTimer m_clock;
    QTimer *m_timer = nullptr;
};

} // namespace quorvane
