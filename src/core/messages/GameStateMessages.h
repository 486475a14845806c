#pragma once

#include "core/types/BattleTypes.h"
#include "core/types/GameState.h"
#include "core/types/RewardTypes.h"
#include "core/types/SoldierData.h"
#include "engine/mvvm/MessageHub.h"

namespace fc {

/// Asks the main window for another state; the other fields feed the state that is entered.
struct GotoGameStateMessage : GameMessage {
    GameState gameState = GameState::None;
    bool refreshLevel = false;         ///< Battle: set the saved level up anew
    SoldierDataList soldierDataList{}; ///< PVPSpin: the opponent's army

    // BattleOver
    int coin = 0;
    int gem = 0;
    bool win = false;
    BattleType battleOverType = BattleType::Show;
    LevelBoxType bossWinLevelBox = LevelBoxType::None;
    int bossWinHeroLevel = 0; ///< also for BossSpin

    // BossSpin
    SoldierType bossType = SoldierType::None;
    int bossLevel = 0;
    int bossCoin = 0;
    float bossHPAdd = 0;

    static GotoGameStateMessage PVPSpin(Sender sender, SoldierDataList opponent)
    {
        return {{sender}, GameState::PVPSpin, false, std::move(opponent)};
    }

    static GotoGameStateMessage BossSpin(Sender sender, SoldierType bossType, int bossLevel, int bossCoin,
                                         float bossHPAdd, int bossWinHeroLevel)
    {
        GotoGameStateMessage message{{sender}, GameState::BossSpin};
        message.bossType = bossType;
        message.bossLevel = bossLevel;
        message.bossCoin = bossCoin;
        message.bossHPAdd = bossHPAdd;
        message.bossWinHeroLevel = bossWinHeroLevel;
        return message;
    }

    static GotoGameStateMessage BattleOver(Sender sender, int coin, int gem, bool win, BattleType type,
                                           LevelBoxType levelBox, int heroLevel)
    {
        return {{sender}, GameState::BattleOver, false, {}, coin, gem, win, type, levelBox, heroLevel};
    }
};

} // namespace fc
