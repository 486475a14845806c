#pragma once

#include <memory>
#include <vector>

namespace fc {

class Clock;

/// Work that is spread over frames: a routine or a tween.
class Task {
public:
    virtual ~Task() = default;

    /// Called once a frame until the task is over.
    virtual void Step() = 0;

    /// Ends the task where it is. Safe from inside the task itself.
    virtual void Cancel() { m_over = true; }
    bool IsOver() const { return m_over; }

private:
    bool m_over = false;
};

/// Steps the tasks in the order in which they were started. A `Scope` is the way to start one.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : m_clock(clock) {}

    const Clock& GetClock() const { return m_clock; }
    void Reserve(std::size_t tasks) { m_tasks.reserve(tasks); }
    void Add(std::shared_ptr<Task> task) { m_tasks.push_back(std::move(task)); }
    void Step();

private:
    const Clock& m_clock;
    std::vector<std::shared_ptr<Task>> m_tasks;
};

} // namespace fc
