#pragma once

#include "drive/Player.h"

namespace fc {

/// Touches, drags, presses keys and waits at random, mostly on what is there to be touched.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : m_player(player), m_random(seed) {}

    void Play(int actions);

private:
    void Act();
    void TapWithTwoFingers();
    Vec2 AnyControl();
    Vec2 AnyCell();
    Vec2 AnyPoint();
    Vec2 Anywhere();

    Player& m_player;
    Random m_random;
};

} // namespace fc
