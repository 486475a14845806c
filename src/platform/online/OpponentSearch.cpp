/*
 * Builds the search for opponents near the player's rank score, and turns a found user's stored
 * soldiers into an army. The reader gives nothing if the text is absent, cannot be parsed or
 * leaves no soldier after the checks.
 */
#include "platform/online/OpponentSearch.h"

#include "core/save/SoldierLists.h"

#include <algorithm>

namespace fc {
namespace {

constexpr std::int64_t kScoreReach = 150;
constexpr std::int64_t kLowestScoreSought = 50;
constexpr int kHighestBeginnerScore = 1500;

std::string ScoreBound(std::int64_t score)
{
    return std::to_string(std::max(score, kLowestScoreSought));
}

} // namespace

// A score of 120 asks for 50 to 270, since 120 - 150 = -30 is raised to 50. A score of 1500 still
// adds the level condition, 1501 does not.
std::vector<SearchCondition> OpponentConditions(int rankScore, const std::string& userName)
{
    std::vector<SearchCondition> conditions{
        {"rankScore", Comparison::GreaterOrEqual, ScoreBound(rankScore - kScoreReach)},
        {"rankScore", Comparison::LowerOrEqual, ScoreBound(rankScore + kScoreReach)},
        {"userName", Comparison::NotEqual, userName},
    };
    if (rankScore <= kHighestBeginnerScore)
        conditions.push_back({"level", Comparison::LowerOrEqual, "1"});
    return conditions;
}

std::optional<SoldierDataList> ReadOpponentArmy(const OnlineUser& opponent)
{
    const auto text = opponent.customData.find("soldiers");
    if (text == opponent.customData.end())
        return std::nullopt;
    std::optional<SoldierDataList> army = ParseSoldierDataList(text->second);
    if (!army)
        return std::nullopt;

    SoldierDataList leftOut;
    CheckSoldiers(*army, leftOut);
    OnlyOneOfSameTypeDetectHeroesInBattle(*army, leftOut);
    return army->list.empty() ? std::nullopt : army;
}

} // namespace fc
