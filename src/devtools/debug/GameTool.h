#pragma once

#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "engine/scene/Component.h"
#include "engine/text/Language.h"

namespace fc {

/// Short cuts and probes for developers. The game itself uses none of them.
class GameTool : public Component {
public:
    using Component::Component;

    void AddGemAndGold();
    /// Puts a group of spearmen, which is not in the save, into the player's hand.
    void SpawDragGroupInTouch();
    /// Recalls all but the heroes to the barracks.
    void RemoveDragGroupInTouch() { m_levelService.RemoveAllDragGroup(false); }
    /// Logs the first free cell.
    void IsBattleSlot() const;
    /// Merges only while the timed automatic merge is running.
    void AutoMergedAllCard() { m_userDataService.AutoMergedAllCard(); }
    /// Spares the first enemy, so that the fight still has to be finished.
    void KillEnemy();

    /// Asks the service at "worldTimeUrl" for the Unix time. Whoever awaits it gets an `Error` when the
    /// request fails or the reply cannot be read.
    Routine GetServerTime(std::int64_t* unixtime) const;
    static void GetHTTP_Time();

    /// The three-letter code of the device's region; empty when its locale names none.
    std::string GetCountry() const;
    Language GetLanguage() const;
    static bool IsTestEnvironment() { return false; }
    static void JsonTest();

    /// Logs every way of writing `value` as a product, each after the factors that are already in the list.
    static void MultiplyIntegralSolution(int value, std::vector<int> breakDownList);
    /// Ascending; equal values keep their order.
    static std::vector<int> ParallelSorting(std::vector<int> values);
    /// Logs `desc` followed by every sequence of `length` symbols.
    static void BruteForcePassword(const std::string& desc, int length,
                                   const std::vector<std::string>& miyuan);
    static void StartLottery() { Lottery({"a", "b", "c"}, 1, 1, ""); }
    /// Logs, after the `winners` so far, every way of giving one name the prize `awardGrade` and `winnersNum`
    /// other names the prizes that follow it.
    static void Lottery(const std::vector<std::string>& names, int winnersNum, int awardGrade,
                        const std::string& winners);

private:
    IUserDataService& m_userDataService = Service<IUserDataService>();
    ILevelService& m_levelService = Service<ILevelService>();
};

} // namespace fc
