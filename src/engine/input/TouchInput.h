#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

#include <list>
#include <string>
#include <variant>
#include <vector>

namespace fc {

class Clock;
class Node;

/// A finger on the screen, or the mouse while its button is held. Points are in canvas units.
struct TouchFinger {
    int id = 0;
    Vec2 position{0};
    Vec2 startPosition{0};

    /// Where the finger was a frame ago.
    Vec2 lastPosition{0};

    /// Real time.
    double downTime = 0;

    /// True in the frame in which the finger lifts; it is forgotten before the next.
    bool up = false;

    /// The finger went down on the interface, so the world ignores it.
    bool StartedOverGui = false;
};

/// Touches, the wheel and keys. A host queues them at any time; the frame's first step hands them out.
class TouchInput {
public:
    explicit TouchInput(const Clock& clock) : m_clock(clock) {}

    void QueueDown(int finger, Vec2 point) { m_queue.emplace_back(Touch{Phase::Down, finger, point}); }
    void QueueMove(int finger, Vec2 point) { m_queue.emplace_back(Touch{Phase::Move, finger, point}); }
    void QueueUp(int finger, Vec2 point) { m_queue.emplace_back(Touch{Phase::Up, finger, point}); }

    /// Positive notches scroll towards the top or the left of a list.
    void QueueWheel(Vec2 point, float notches) { m_queue.emplace_back(Wheel{point, notches}); }

    /// Keys go by the names on them: "Escape", "Return", "Backspace", "F4", "A".
    void QueueKey(std::string name) { m_queue.emplace_back(Key{std::move(name)}); }
    void QueueText(std::string utf8) { m_queue.emplace_back(Typed{std::move(utf8)}); }

    void Dispatch();

    /// Oldest first. A finger's address is stable until the frame after it lifts.
    std::list<TouchFinger>& Fingers() { return m_fingers; }
    TouchFinger* FirstFinger() { return m_fingers.empty() ? nullptr : &m_fingers.front(); }

    /// Where the screen was last touched.
    Vec2 PointerPosition() const { return m_pointer; }

    /// The widget that would catch a touch there. None does while `IsUI` is off.
    Node* WidgetAt(Vec2 point) const { return IsUI && guiHitTest ? guiHitTest(point) : nullptr; }
    bool PointOverGui(Vec2 point) const { return WidgetAt(point) != nullptr; }

    /// Hand the first finger over to the world, or back to the interface, in mid-gesture.
    TouchFinger* GetOnFingerDownFinger() { return HandOver(false); }
    TouchFinger* GetOnFingerDownFingerToUI() { return HandOver(true); }

    /// Tells the listeners that the first finger lifted, though it has not.
    void SetOnFingerUp();

    /// Off while a finger that began on the interface carries something over the world.
    bool IsUI = true;
    std::function<Node*(Vec2)> guiHitTest;

    Signal<TouchFinger&> fingerDown;

    /// Every frame for each finger that is down, after that frame's other events.
    Signal<TouchFinger&> fingerSet;
    Signal<TouchFinger&> fingerUp;
    Signal<Vec2, float> wheelTurned;
    Signal<const std::string&> keyPressed;
    Signal<const std::string&> textTyped;

private:
    enum class Phase { Down, Move, Up };
    struct Touch {
        Phase phase;
        int finger;
        Vec2 point;
    };
    struct Wheel {
        Vec2 point;
        float notches;
    };
    struct Key {
        std::string name;
    };
    struct Typed {
        std::string text;
    };

    void Handle(const Touch& touch);
    void Handle(const Wheel& wheel) { wheelTurned.Emit(wheel.point, wheel.notches); }
    void Handle(const Key& key) { keyPressed.Emit(key.name); }
    void Handle(const Typed& typed) { textTyped.Emit(typed.text); }
    bool MustWait(const Touch& touch);
    TouchFinger* FindFinger(int id);
    TouchFinger* HandOver(bool toInterface);

    const Clock& m_clock;
    std::list<std::variant<Touch, Wheel, Key, Typed>> m_queue;
    std::list<TouchFinger> m_fingers;
    std::vector<int> m_changedThisFrame;
    Vec2 m_pointer{0};
};

} // namespace fc
