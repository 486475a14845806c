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
        /// Plays the same without a video: opens a gold chest only when its wait is over, spends its gems in
        /// the gold shop, and when the campaign stops it, earns in the trial and the arena before it tries
        /// again.
        NoVideo,
        Idle, ///< only starts fights, each with the starting army as it stands, and watches no video
    };

    enum class Kind { Campaign, Trial, Arena };

    struct Fight {
        Kind kind;
        int level; ///< of the campaign when the fight began
        bool won;
        double seconds;
        int enemies;
        int soldiers;
        int enemiesLeft;
        int coins;           ///< what the result window paid
        double roundSeconds; ///< from the start screen back to it
        SoldierDatas army;   ///< copies of the groups on the board
    };

    PlainPlayer(std::uint64_t seed, Habit habit);

    /// From the start screen through one fight of the campaign and back.
    Fight PlayLevel() { return Play(Kind::Campaign); }

    /// What a player who watches no video does when the campaign has stopped it: the trials that are open, as
    /// long as it wins them, then a few fights of the arena, as long as it wins there. Nothing for others.
    std::vector<Fight> EarnElsewhere();

    const UserData& GetUserData() const { return m_save.GetUserData(); }
    int GetGemsSpent() const { return m_gemsSpent; }

private:
    /// What the game's dice are about to decide.
    enum class Roll { Recruit, LuckyBox, Formation, Wheel, Spin, Chest, Purchase, Match };

    Fight Play(Kind kind);
    void Enter(Kind kind);
    void Recruit();
    void MergeAll();
    void Deploy(const SoldierDatas& army, Kind kind);
    void TakeSpins(Kind kind);
    Fight WatchFight(Kind kind);
    int Collect(bool won);
    void SpendGems();
    void LogIn();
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
    int m_purchases = 0;
    int m_gemsSpent = 0;
};

} // namespace fc
