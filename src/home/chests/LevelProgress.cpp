/*
 * Shows the current block of ten levels as dots, a bar and two bobbing rewards, and pays a reward
 * every five levels. `Update` compares the saved level with the one on display, and a change
 * redraws the track and pays what is due. The level already rewarded is kept in the save, which
 * prevents paying twice.
 */
#include "home/chests/LevelProgress.h"

#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "engine/Engine.h"
#include "home/chests/LevelDot.h"

namespace fc {
namespace {

constexpr int kLevelsPerBlock = 10;
constexpr int kLevelsPerMilestone = 5;
// At most 9 levels of a block are passed, which fills the bar to 0.9999.
constexpr float kFillPerLevel = 0.1111f;

} // namespace

LevelProgress::LevelProgress(Node& node)
    : WidgetComponent(node), m_rewards(LevelRewards::Load(GetEngine().assets))
{
    for (Widget* dot : Find("levelDot").ChildWidgets())
        m_levelDot.push_back(&dot->Add<LevelDot>());
}

void LevelProgress::Update(float)
{
    if (m_userDataService.GetLevel() != m_currLevel)
        SetCurrLevel(m_userDataService.GetLevel());

    const auto swing = static_cast<float>(std::sin(GetClock().Time() * m_rewardSpeed));
    m_reward1Root.position = m_reward2Root.position = {0, swing * m_rewardOffset, 0};
}

void LevelProgress::SetCurrLevel(int currLevel)
{
    m_currLevel = currLevel;
    // Levels count from 1, hence the subtraction: level 17 is in block 1 with 6 passed, so the
    // dots start at 11 and the bar stands at 0.6666.
    const int block = (currLevel - 1) / kLevelsPerBlock;
    const int passed = (currLevel - 1) % kLevelsPerBlock;

    int level = currLevel - passed;
    for (LevelDot* dot : m_levelDot)
        dot->SetLevel(level++, currLevel);
    m_levelProgress.fillAmount = static_cast<float>(passed) * kFillPerLevel;

    // The first reward goes once five levels of the block are passed. Milestones count from 0, two
    // to a block, so block 1 shows 2 and 3.
    m_reward1Root.SetActive(passed < kLevelsPerMilestone);
    ShowMilestone(m_reward1Root, 2 * block);
    ShowMilestone(m_reward2Root, 2 * block + 1);
    PayDueMilestone();
}

void LevelProgress::ShowMilestone(const Widget& holder, int milestone) const
{
    for (Widget* icon : holder.Find("icons").ChildWidgets())
        icon->SetActive(ParseEnum<LevelAwardType>(icon->name) == m_rewards.AwardOf(milestone));
}

void LevelProgress::PayDueMilestone()
{
    // Only the latest is paid, however many a jump in the level has passed.
    const int reached = (m_currLevel - 1) / kLevelsPerMilestone;
    // At level 17 `reached` is 3, so a saved reward level of 15 or more means it is paid. The
    // award is milestone 2, as `reached` counts from 1.
    if (reached < 1 || m_userDataService.GetBoxRewardLevel() >= reached * kLevelsPerMilestone)
        return;

    const LevelAwardType award = m_rewards.AwardOf(reached - 1);
    // Marked as paid in the same step as the award is owed, so that the next change of level does
    // not pay it again.
    m_userDataService.SetBoxRewardLevel(reached * kLevelsPerMilestone);
    Run(DoShowLevelBoxGet(award, m_userDataService.Owe(RollAward(award))));
}

Goods LevelProgress::RollAward(LevelAwardType rewardType) const
{
    Random& random = GetEngine().random;
    switch (rewardType) {
    case LevelAwardType::BoxIron: return m_rewards.ironBox.Roll(random);
    case LevelAwardType::BoxGold: return {.goldChests = 1};
    case LevelAwardType::Gold: return {.coin = m_rewards.rewardGold.Roll(random)};
    case LevelAwardType::Gem: return {.gem = m_rewards.rewardGem.Roll(random)};
    }
    return {};
}

// Coins and gems are taken from the ticket and granted here. For a chest the ticket travels on
// untouched in the message, so the claim passes to the view that shows it. `owed` is held by value
// and so outlives the waits.
Routine LevelProgress::DoShowLevelBoxGet(LevelAwardType rewardType, OwedTicket owed)
{
    if (rewardType == LevelAwardType::Gold || rewardType == LevelAwardType::Gem) {
        co_await Seconds(1);
        const Goods goods = owed.Take();
        const int vfxCount = rewardType == LevelAwardType::Gold ? 40 : 30;
        MessageHub::Publish(ResAddMessage{{this}, goods.coin, goods.gem, vfxCount});
        co_return;
    }

    co_await Seconds(0.25f);
    const ShowViewType view = rewardType == LevelAwardType::BoxIron ? ShowViewType::OpenLevelBoxIronView
                                                                    : ShowViewType::LevelGoldBoxGet;
    MessageHub::Publish(ShowViewMessage{{this}, view, 0, {}, owed});
}

} // namespace fc
