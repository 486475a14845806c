/*
 * Fills one leaderboard row from a score entry: rank icon, name, score, position, medal colour and
 * flag.
 */
#include "home/rank/RankItem.h"

#include "core/widgets/UIRefInstance.h"
#include "engine/base/Log.h"

namespace fc {
namespace {

constexpr std::array kMedalColors{"gold", "silver", "bronze"};

/// A name is another player's text, and must not take more than its one line.
std::string OnOneLine(std::string name)
{
    // Taken as unsigned, so that the bytes of a UTF-8 letter, 128 and up, do not count as control
    // characters.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return letter < ' '; }, ' ');
    return name;
}

} // namespace

void RankItem::InitRank(const std::string& name, int rank, int num, const std::string& country)
{
    m_rankIcon.sprite = &UIRefInstance::instance->GetRankIcon(rank);
    m_rankName.SetText(OnOneLine(name));
    m_rankRank.SetNumber(rank);
    m_rankNum.SetNumber(num);
    // Position 1 takes index 0, gold, and 3 takes bronze; 0 or 4 falls to "plain".
    m_medal.color =
        Authored<Color>(num >= 1 && num <= std::ssize(kMedalColors) ? kMedalColors[num - 1] : "plain");

    Log::Debug("***InitRank country:{}", country);
    m_contryIcon.sprite = UIRefInstance::instance->GetCountryTex(country);
    m_contryIcon.SetActive(m_contryIcon.sprite != nullptr);
}

} // namespace fc
