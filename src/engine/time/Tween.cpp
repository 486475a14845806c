/*
 * Describes single changes and timelines with one recursive type, and plays them by seeking to a
 * time. A change has `m_begin`, which reads the start value and returns the setter; a timeline has
 * `m_steps`, whose starts count from its own. `Seek` turns a time into finished loops and a
 * progress, and `Show` eases that progress and either calls the setter or seeks the steps, which
 * repeat this one level down.
 */
#include "engine/time/Tween.h"

#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc {
namespace {

// Absorbs rounding in sums of times, so that a step or an end that is due now does not slip to the
// next frame.
constexpr float kSlack = 1e-5f;

/// Sets a field of a node to `blend(start, progress)`, where `start` is its value when the change begins.
template <class Blend>
auto FieldChange(Node& node, Vec3 Node::*field, Blend blend)
{
    return [target = Ref<Node>(node), field, blend]() -> Tween::Setter {
        const Vec3 start = target ? (*target).*field : Vec3(0);
        return [=](float progress) {
            if (target)
                (*target).*field = blend(start, progress);
        };
    };
}

auto Towards(Vec3 end)
{
    return [end](Vec3 start, float progress) { return glm::mix(start, end, progress); };
}

auto Shaken(Vec3 strength, float seconds, int vibrato, float elasticity)
{
    // Counts half waves, at least two so that it swings both ways: a `vibrato` of 10 over 0.25 s
    // gives 2. The factor `1 - progress` brings the value back to `start` at the end, and an
    // `elasticity` of 0 leaves out the swings to the other side.
    const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds));
    return [=](Vec3 start, float progress) {
        const float swing = std::sin(progress * swings * kPi) * (1 - progress);
        return start + strength * (swing < 0 ? swing * elasticity : swing);
    };
}

} // namespace

Tween Tween::Change(float seconds, Begin begin)
{
    Tween tween;
    tween.m_begin = std::move(begin);
    tween.m_seconds = std::max(seconds, 0.0f);
    tween.m_ease = Ease::OutQuad;
    return tween;
}

Tween Tween::Value(float from, float to, float seconds, Setter setter)
{
    return Change(seconds,
                  [=]() -> Setter { return [=](float progress) { setter(glm::mix(from, to, progress)); }; });
}

Tween Tween::Move(Node& node, Vec3 to, float seconds)
{
    return Change(seconds, FieldChange(node, &Node::position, Towards(to)));
}

Tween Tween::MoveWorld(Node& node, Vec3 to, float seconds)
{
    return Change(seconds, [target = Ref<Node>(node), to]() -> Setter {
        const Vec3 start = target ? target->WorldPosition() : to;
        return [=](float progress) {
            if (target)
                target->SetWorldPosition(glm::mix(start, to, progress));
        };
    });
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds)
{
    return Change(seconds, FieldChange(node, &Node::scale, Towards(to)));
}

Tween Tween::PopIn(Node& node, float seconds)
{
    // Happens while the tween is being described, not when its turn comes, so the node is already
    // shrunk if this step sits late in a timeline.
    node.scale = Vec3(0);
    return Scale(node, 1, seconds).With(Ease::OutBack);
}

Tween Tween::PopOut(Node& node, float seconds)
{
    return Scale(node, 0, seconds).With(Ease::InBack);
}

Tween Tween::Rotate(Node& node, Vec3 to, float seconds)
{
    return Change(seconds, FieldChange(node, &Node::rotation, Towards(to)));
}

Tween Tween::PunchScale(Node& node, Vec3 strength, float seconds, int vibrato, float elasticity)
{
    const auto shake = Shaken(strength, seconds, vibrato, elasticity);
    // The wave is laid out over plain progress; the default ease would crowd the swings into the
    // beginning.
    return Change(seconds, FieldChange(node, &Node::scale, shake)).With(Ease::Linear);
}

Tween Tween::PunchRotation(Node& node, Vec3 strength, float seconds, int vibrato, float elasticity)
{
    const auto shake = Shaken(strength, seconds, vibrato, elasticity);
    return Change(seconds, FieldChange(node, &Node::rotation, shake)).With(Ease::Linear);
}

Tween& Tween::With(Ease ease)
{
    m_ease = ease;
    return *this;
}

Tween& Tween::Loops(int count, Loop kind)
{
    m_loops = count == kForever ? kForever : std::max(count, 1);
    m_loopKind = kind;
    return *this;
}

Tween& Tween::After(float delay)
{
    // All that was described so far becomes the one step of a fresh timeline. `Insert` calls
    // `BecomeTimeline`, which leaves the fresh one alone because it is still plain, so the two do
    // not recurse.
    Tween delayed;
    delayed.m_inRealTime = m_inRealTime;
    delayed.Insert(delay, std::move(*this));
    return *this = std::move(delayed);
}

Tween& Tween::InRealTime()
{
    m_inRealTime = true;
    return *this;
}

Tween& Tween::Append(Tween step)
{
    // The total includes loops: after 3 loops of 2 s the step starts at 6 s. After an endless
    // tween it starts at infinity and is never reached.
    return Insert(TotalSeconds(), std::move(step));
}

Tween& Tween::Join(Tween step)
{
    // Must come before `m_lastStepStart` is read. Wrapping sets that to 0, so a step joined to a
    // looping timeline starts with the whole of it rather than with its last step.
    BecomeTimeline();
    return Insert(m_lastStepStart, std::move(step));
}

Tween& Tween::Insert(float time, Tween step)
{
    BecomeTimeline();
    step.m_start = m_lastStepStart = time;
    m_seconds = std::max(m_seconds, time + step.TotalSeconds());

    // Kept in order of their starts, so that in a long frame a later step still overwrites an earlier one.
    m_steps.insert(std::ranges::upper_bound(m_steps, time, {}, &Tween::m_start), std::move(step));
    return *this;
}

Tween& Tween::Wait(float seconds)
{
    Tween gap;
    gap.m_seconds = std::max(seconds, 0.0f);
    return Append(std::move(gap));
}

Tween& Tween::Then(Callback callback)
{
    // A change without length is shown once in each pass of the timeline around it, so the
    // callback runs once per pass.
    return Append(Change(0, [callback]() -> Setter { return [callback](float) { callback(); }; }));
}

float Tween::TotalSeconds() const
{
    return m_loops == kForever ? std::numeric_limits<float>::infinity() : m_seconds * m_loops;
}

// A single change, or a timeline with an ease or loops of its own, becomes the first step of a plain one.
void Tween::BecomeTimeline()
{
    if (m_begin || m_ease != Ease::Linear || m_loops != 1)
        After(0);
}

void Tween::Rewind()
{
    // `m_setter` is kept, so that a repeated change starts from the value it first read and not
    // from where the last loop left its target.
    m_loopsDone = 0;
    for (Tween& step : m_steps)
        step.Rewind();
}

void Tween::Seek(float time, const Task& task)
{
    // `m_loopsDone` lasts between calls. With endless loops of 1 s, a first call at 2.5 s shows
    // two ends and then a progress of 0.5. The task is asked each time round, since a callback may
    // have cancelled it.
    while (m_loopsDone != m_loops && !task.IsOver()) {
        // The first loop skips the product, because an infinite length times 0 is not a number.
        const float elapsed = m_loopsDone == 0 ? time : time - m_seconds * m_loopsDone;
        const bool backwards = m_loopKind == Loop::Yoyo && m_loopsDone % 2 == 1;
        if (elapsed + kSlack < m_seconds) {
            const float progress = std::isinf(m_seconds) ? elapsed : elapsed / m_seconds;
            return Show(backwards ? 1 - progress : progress, task);
        }

        // The end of a pass is shown even if the frame jumped over it, so that the steps and
        // callbacks late in that pass still take place.
        Show(backwards ? 0 : 1, task);
        ++m_loopsDone;
        for (Tween& step : m_steps)
            step.Rewind();
        // Without length, time never gets ahead of the loops, and an endless count would keep this
        // loop from ending.
        if (m_seconds == 0)
            m_loopsDone = m_loops;
    }
}

// For a timeline without an end, `progress` is simply the time.
void Tween::Show(float progress, const Task& task)
{
    if (m_begin) {
        // Begun at the first showing, so that the start value includes what earlier steps did to
        // the target.
        if (!m_setter)
            m_setter = m_begin();
        return m_setter(Evaluate(m_ease, progress));
    }

    const float time = std::isinf(m_seconds) ? progress : Evaluate(m_ease, progress) * m_seconds;
    for (Tween& step : m_steps) {
        // A step that has finished its loops ignores further seeking until it is rewound, so it
        // does not overwrite the steps after it.
        if (time + kSlack >= step.m_start)
            step.Seek(time - step.m_start, task);
    }
}

} // namespace fc
