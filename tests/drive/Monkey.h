#pragma once

#include "drive/Player.h"

#include <map>

namespace fc {

/// Touches, drags, presses keys and waits at random, mostly on what is there to be touched. It prefers the
/// controls that it has used least, which takes it to the far ends of the game.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : m_player(player), m_random(seed) {}

    /// Throws as soon as an action has broken the army; see `CheckArmy`.
    void Play(int actions);

    /// Where it has been: "state or view:actions", by name.
    std::string Itinerary() const;

private:
    void Act();
    bool IsFighting() const;
    void NoteWhereabouts();

    void TapControl() { m_player.Tap(AnyControl()); }
    void TapAnywhere() { m_player.Tap(Anywhere()); }
    void TapTwice();
    void TapWithTwoFingers();
    void Drag();
    void PressEscape() { m_player.Key("Escape"); }
    void PressKey();
    void TurnWheel();
    void Wait();
    void SeekAFight();
    void LeaveTheGameAWhile();

    Vec2 AnyControl();
    Vec2 AnyCell();
    Vec2 AnyPoint();
    Vec2 Anywhere();

    Player& m_player;
    Random m_random;
    std::map<std::string, int> m_usesOfControl;
    std::map<std::string, int> m_actionsAt;
};

} // namespace fc
