#pragma once

#include "engine/time/Scheduler.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace fc {

class RoutineTask;

/// A coroutine that reads like its timeline. `Scope::Run` starts one; inside, `co_await` takes `Seconds`,
/// `RealSeconds`, `NextFrame`, `Until`, a playing tween or another routine.
///
/// Write routines as named functions that take their arguments by value: the captures of a lambda, and
/// whatever a reference points at, are usually gone by the second step.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Routine() { Release(); }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineTask;

    explicit Routine(Handle handle) : m_handle(handle) {}
    void Release();

    Handle m_handle;
};

/// What a routine waits for. Every wait lasts until the next frame at least.
struct Pause : std::suspend_always {
    void await_suspend(Routine::Handle routine);

    double gameSeconds = 0;
    double realSeconds = 0;
    std::function<bool()> condition;
};

/// Game time, which stands still while the game is paused.
Pause Seconds(double seconds);
Pause RealSeconds(double seconds);
Pause NextFrame();
Pause Until(std::function<bool()> condition);

/// A started routine.
class RoutineTask final : public Task {
public:
    RoutineTask(const Clock& clock, Routine routine);

    void Resume();
    void Step() override;
    void Cancel() override;

private:
    friend struct Pause;

    const Clock& m_clock;
    Routine m_routine;
    std::coroutine_handle<> m_waiting;
    bool m_running = false;

    std::int64_t m_pausedFrame = 0;
    double m_gameDeadline = 0;
    double m_realDeadline = 0;
    std::function<bool()> m_condition;
};

} // namespace fc
