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
    enum class Habit {
        Plain,
        NoVideo, ///< plays the same, and opens a gold chest only when its wait is over
        Idle,    ///< only starts fights, each with the starting army as it stands, and watches no video
    };

    struct Fight {
        int level;
        bool won;
        double seconds;
        int enemies;
        int soldiers;
        SoldierDatas army; ///< copies of the groups on the board
    };

    PlainPlayer(std::uint64_t seed, Habit habit);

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
    bool WatchesVideos() const { return m_habit == Habit::Plain; }

    SoldierDatas OwnedGroups() const;
    void Reseed(Roll roll, int occasion);

    const std::uint64_t m_seed;
    const Habit m_habit;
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
