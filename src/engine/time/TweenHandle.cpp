/*
 * Plays a tween as a task: Step advances the task's own time, seeks the tween to it and cancels
 * the task once the loops are done. The handle holds the task weakly, so its calls do nothing once
 * the task is gone.
 */
#include "engine/time/TweenHandle.h"

#include "engine/time/Clock.h"

#include <cmath>

namespace fc {

TweenTask::TweenTask(const Clock& clock, Tween tween)
    : m_clock(clock), m_tween(std::move(tween)), m_startFrame(clock.Frame())
{
}

void TweenTask::Step()
{
    // The frame that started the tween shows its beginning: that frame's time had passed before.
    if (m_clock.Frame() > m_startFrame)
        m_time += m_tween.m_inRealTime ? m_clock.RealDeltaTime() : m_clock.DeltaTime();

    m_seeking = true;
    m_tween.Seek(static_cast<float>(m_time), *this);
    m_seeking = false;
    if (m_tween.m_loopsDone == m_tween.m_loops)
        Cancel();
}

void TweenTask::Complete()
{
    // Called from inside Seek, or on a tween without end, this only cancels. Otherwise the added
    // second puts the time clearly past the end before the last Step.
    if (!m_seeking && !std::isinf(m_tween.TotalSeconds())) {
        m_time = m_tween.TotalSeconds() + 1;
        Step();
    }
    Cancel();
}

bool TweenHandle::IsPlaying() const
{
    const auto task = m_task.lock();
    return task && !task->IsOver();
}

void TweenHandle::Kill()
{
    if (const auto task = m_task.lock())
        task->Cancel();
}

void TweenHandle::Complete()
{
    if (const auto task = m_task.lock())
        task->Complete();
}

Pause TweenHandle::operator co_await() const
{
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

} // namespace fc
