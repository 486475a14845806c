#pragma once

#include "engine/base/Math.h"
#include "engine/time/Ease.h"

#include <functional>
#include <vector>

namespace fc {

class Node;
class Task;
class Widget;

enum class Loop { Restart, Yoyo };

/// The description of a change over time, or of a timeline of them. `Scope::Animate` plays it:
///
///     Animate(Tween::PopIn(tip, 0.25f).Wait(1).Append(Tween::Fade(tip, 0, 1).With(Ease::Linear)));
///
/// A change starts from whatever its target shows when its turn comes, eases out (quadratic) unless told
/// otherwise, and does nothing once its target is destroyed.
class Tween {
public:
    using Setter = std::function<void(float)>;
    using Callback = std::function<void()>;

    static constexpr int kForever = -1;

    /// An empty timeline.
    static Tween Sequence() { return {}; }

    static Tween Value(float from, float to, float seconds, Setter setter);

    /// `Move` changes `Node::position`, which for a widget is measured from its anchors.
    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween MoveWorld(Node& node, Vec3 to, float seconds);
    static Tween Scale(Node& node, Vec3 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }

    /// `PopIn` shrinks the node to nothing at once, for it to spring up from there.
    static Tween PopIn(Node& node, float seconds);
    static Tween PopOut(Node& node, float seconds);
    /// Turns the whole way, also beyond 360 degrees.
    static Tween Rotate(Node& node, Vec3 to, float seconds);
    static Tween Fade(Widget& widget, float alpha, float seconds);

    /// A shake that dies away. `vibrato` is swings a second; `elasticity` is how far it swings back.
    static Tween PunchScale(Node& node, Vec3 strength, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Node& node, Vec3 strength, float seconds, int vibrato = 10,
                               float elasticity = 1);

    /// These apply to all that has been described so far.
    Tween& With(Ease ease);
    Tween& Loops(int count, Loop kind = Loop::Restart);
    Tween& After(float delay);

    /// Plays on while the game is paused. Only read from the tween that is handed to `Animate`.
    Tween& InRealTime();

    /// `Append` adds a step at the end, `Join` starts one with the step before it, `Insert` at any time.
    Tween& Append(Tween step);
    Tween& Join(Tween step);
    Tween& Insert(float time, Tween step);
    Tween& Wait(float seconds);
    Tween& Then(Callback callback);

private:
    friend class TweenTask;

    /// Reads the start value, and gives the function that shows the change at an eased progress.
    using Begin = std::function<Setter()>;

    static Tween Change(float seconds, Begin begin);
    float TotalSeconds() const;
    void BecomeTimeline();
    void Rewind();
    void Seek(float time, const Task& task);
    void Show(float progress, const Task& task);

    Begin m_begin;
    std::vector<Tween> m_steps;
    float m_start = 0;
    float m_lastStepStart = 0;
    float m_seconds = 0;
    Ease m_ease = Ease::Linear;
    int m_loops = 1;
    Loop m_loopKind = Loop::Restart;
    bool m_inRealTime = false;

    Setter m_setter;
    int m_loopsDone = 0;
};

} // namespace fc
