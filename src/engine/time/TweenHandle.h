#pragma once

#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace fc {

/// A playing tween.
class TweenTask final : public Task {
public:
    TweenTask(const Clock& clock, Tween tween);

    void Step() override;
    void Complete();

private:
    const Clock& m_clock;
    Tween m_tween;
    std::int64_t m_startFrame;
    double m_time = 0;
    bool m_seeking = false;
};

/// Controls a playing tween, and may be dropped without harm. A routine can `co_await` it.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenTask> task) : m_task(std::move(task)) {}

    bool IsPlaying() const;

    /// `Kill` leaves everything where it is; `Complete` jumps to the end, callbacks included.
    void Kill();
    void Complete();

    Pause operator co_await() const;

private:
    std::weak_ptr<TweenTask> m_task;
};

} // namespace fc
