/*
 * Starts routines and tweens on the scheduler and shares ownership of their tasks, so that it can
 * cancel them together with its subscriptions.
 */
#include "engine/time/Scope.h"

namespace fc {
namespace {

Routine CallAfter(float seconds, std::function<void()> callback)
{
    co_await Seconds(seconds);
    callback();
}

} // namespace

void Scope::Run(Routine routine)
{
    if (m_closed)
        return;

    const auto task = std::make_shared<RoutineTask>(GetClock(), std::move(routine));
    // Added before its first step, so that a routine which cancels its own scope in that step is
    // cancelled too.
    Add(task);
    task->Resume();
}

TweenHandle Scope::Animate(Tween tween)
{
    if (m_closed)
        return {};

    const auto task = std::make_shared<TweenTask>(GetClock(), std::move(tween));
    Add(task);
    return TweenHandle(task);
}

TweenHandle Scope::Animate(TweenHandle& track, Tween tween)
{
    track.Kill();
    return track = Animate(std::move(tween));
}

void Scope::After(float seconds, std::function<void()> callback)
{
    Run(CallAfter(seconds, std::move(callback)));
}

void Scope::Keep(Subscription subscription)
{
    if (!m_closed)
        m_subscriptions.push_back(std::move(subscription));
}

void Scope::CancelAll()
{
    m_subscriptions.clear();
    // The list is emptied before the tasks are cancelled: destroying a routine runs the
    // destructors of its locals, and those may come back to this scope.
    for (const auto& task : std::exchange(m_tasks, {}))
        task->Cancel();
}

void Scope::CancelForGood()
{
    m_closed = true;
    CancelAll();
}

void Scope::Add(std::shared_ptr<Task> task)
{
    // Tasks that are over are dropped here, or a long-lived scope would collect them until
    // `CancelAll`.
    std::erase_if(m_tasks, [](const auto& old) { return old->IsOver(); });
    m_tasks.push_back(task);
    m_scheduler.Add(std::move(task));
}

} // namespace fc
