#include "support/GameTest.h"

namespace fc {
namespace {

using MemoryTest = GameTest;

// The leak checker misses whatever is still reachable when the game ends: a list that only grows.
TEST_F(MemoryTest, AFightLeavesNothingBehind)
{
    const auto fight = [this](int times) {
        for (int i = 0; i < times; ++i) {
            player->Set("level", "2");
            player->Tap("startBattle");
            player->Until("Battle");
            player->Tap("startBattle");
            player->Tap("StartWar");
            player->Until("BattleOver");
            player->Home();
        }
        return std::stoll(player->Get("heapBytes"));
    };

    player->Set("freeSpinLevel", "2");
    const std::int64_t withPoolsFilled = fight(8);
    EXPECT_LT(fight(8) - withPoolsFilled, 40'000);
}

} // namespace
} // namespace fc
