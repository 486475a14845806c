#pragma once

#include "engine/base/Signal.h"
#include "engine/mvvm/MessageHub.h"
#include "engine/time/Routine.h"
#include "engine/time/TweenHandle.h"

namespace fc {

/// Owns routines, tweens and subscriptions, and ends them when it ends. Every node and component is one;
/// what must outlive a window goes to `Engine::executor`. Hiding a node stops nothing.
class Scope {
public:
    explicit Scope(Scheduler& scheduler) : m_scheduler(scheduler) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { CancelAll(); }

    /// Runs the routine's first step at once, inside this call.
    void Run(Routine routine);
    TweenHandle Animate(Tween tween);

    /// Plays a tween in place of the one that `track` holds, so that the two never fight.
    TweenHandle Animate(TweenHandle& track, Tween tween);

    /// Calls back after some seconds of game time.
    void After(float seconds, std::function<void()> callback);

    void Keep(Subscription subscription);

    template <class Message, class Handler>
    void Subscribe(Handler handler)
    {
        Keep(MessageHub::Subscribe<Message>(std::move(handler)));
    }

    /// Hands a `Property`'s value to `apply`, now and after every change.
    template <class Source, class Apply>
    void Bind(Source& property, Apply apply)
    {
        apply(property.Get());
        Keep(property.Observe(std::move(apply)));
    }

    /// Ends all that the scope owns; it can be used again. A routine that ends its own scope runs on to
    /// its next wait.
    void CancelAll();

    const Clock& GetClock() const { return m_scheduler.GetClock(); }
    Scheduler& GetScheduler() const { return m_scheduler; }

protected:
    /// Ends all that the scope owns, and from now on starts nothing.
    void CancelForGood();

private:
    void Add(std::shared_ptr<Task> task);

    Scheduler& m_scheduler;
    std::vector<std::shared_ptr<Task>> m_tasks;
    std::vector<Subscription> m_subscriptions;
    bool m_closed = false;
};

} // namespace fc
