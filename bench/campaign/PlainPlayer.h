#pragma once

#include "battle_ui/recruit/BattleRecruitModel.h"
#include "core/services/IUserDataService.h"
#include "drive/Player.h"
#include "support/TempDir.h"

namespace fc {

/// Plays the campaign of the whole game from a new save, sensibly and without cunning. It recruits when it
/// can, merges all it can, puts melee in front, takes every free and video spin, the video bonus and the
/// milestones, and leaves the heroes' skills on automatic. It spends no gems, and earns nothing elsewhere.
class PlainPlayer {
public:
    struct Fight {
        int level;
        bool won;
        double seconds;
        int enemies;
        int soldiers;
        SoldierDatas army; ///< copies of the groups on the board
    };

    /// One that is `idle` only starts fights, each with the starting army as it stands.
    PlainPlayer(std::uint64_t seed, bool idle);

    /// From the start screen through one fight and back.
    Fight PlayLevel();

    const UserData& GetUserData() const { return m_save.GetUserData(); }

private:
    /// What the game's dice are about to decide.
    enum class Roll { Recruit, LuckyBox, Formation, Wheel, Spin, Chest };

    void Recruit();
    void MergeAll();
    void Deploy(const SoldierDatas& army);
    void TakeSpins();
    Fight WatchFight();
    void Collect(bool won);
    void OpenChests();
    void FetchGoldChest();
    void CloseWindows();

    SoldierDatas OwnedGroups() const;
    void Reseed(Roll roll, int occasion);

    const std::uint64_t m_seed;
    const bool m_idle;
    TempDir m_dataDir;
    Player m_player;
    IUserDataService& m_save;
    ILevelService& m_battle;
    BattleRecruitModel m_recruiter;
    const SoldierDatas m_startingArmy;
    int m_fights = 0;
    int m_recruits = 0;
};

} // namespace fc
