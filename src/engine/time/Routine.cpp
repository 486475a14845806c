/*
 * Drives coroutines from the frame loop. A `RoutineTask` owns the outermost routine and keeps in
 * `m_waiting` the one that paused last, perhaps nested deep inside; `Step` tests the pause and
 * `Resume` continues there. An awaited routine takes over its caller's task, and at its end
 * control passes straight back to the caller, where `await_resume` rethrows what it threw.
 */
#include "engine/time/Routine.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace fc {
namespace {

// Thirty frames of 1/30 s must make a second, whichever way the sums round.
constexpr double kSlack = 1e-5;

} // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle ended) const noexcept
{
    // A routine that was cancelled in its last step must not wake the one that awaits it.
    const promise_type& promise = ended.promise();
    return promise.task->IsOver() ? std::noop_coroutine() : promise.caller;
}

Routine::Handle Routine::await_suspend(Handle caller)
{
    m_handle.promise().task = caller.promise().task;
    m_handle.promise().caller = caller;
    return m_handle;
}

void Routine::await_resume() const
{
    if (m_handle.promise().failure)
        std::rethrow_exception(m_handle.promise().failure);
}

void Routine::Release()
{
    // The handle is emptied first, so that the destructor finds nothing left to destroy after a
    // `Cancel`.
    if (const Handle handle = std::exchange(m_handle, {}))
        handle.destroy();
}

void Pause::await_suspend(Routine::Handle routine)
{
    RoutineTask& task = *routine.promise().task;
    task.m_waiting = routine;
    task.m_pausedFrame = task.m_clock.Frame();
    task.m_gameDeadline = task.m_clock.Time() + gameSeconds - kSlack;
    task.m_realDeadline = task.m_clock.RealTime() + realSeconds - kSlack;
    task.m_condition = std::move(condition);
}

Pause Seconds(double seconds)
{
    return {.gameSeconds = seconds};
}

Pause RealSeconds(double seconds)
{
    return {.realSeconds = seconds};
}

Pause NextFrame()
{
    return {};
}

Pause Until(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

RoutineTask::RoutineTask(const Clock& clock, Routine routine)
    : m_clock(clock), m_routine(std::move(routine)), m_waiting(m_routine.m_handle)
{
    m_routine.m_handle.promise().task = this;
}

void RoutineTask::Resume()
{
    // While this is set, `Cancel` only marks the task as over, because the coroutine frame is
    // still executing. The `Cancel` below then destroys it, once it is suspended.
    m_running = true;
    m_waiting.resume();
    m_running = false;

    const bool ended = m_routine.m_handle.done();
    if (ended)
        Log::Guarded([this] { m_routine.await_resume(); });
    if (ended || IsOver())
        Cancel();
}

void RoutineTask::Step()
{
    const bool due = m_clock.Frame() > m_pausedFrame && m_clock.Time() >= m_gameDeadline &&
                     m_clock.RealTime() >= m_realDeadline;
    // `IsOver` is asked after the condition, which may itself cancel this task and so destroy the
    // frame that `Resume` would enter.
    if (due && (!m_condition || m_condition()) && !IsOver())
        Resume();
}

void RoutineTask::Cancel()
{
    Task::Cancel();
    if (!m_running)
        m_routine.Release();
}

} // namespace fc
