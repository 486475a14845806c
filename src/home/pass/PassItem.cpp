/*
 * Draws one row of the pass: its level, three rewards, progress line and claim button. InitContent
 * stores the tier and must run before InitState, which compares that tier with the player's level
 * and the last level claimed. A row can be given another tier at any time by calling both again.
 */
#include "home/pass/PassItem.h"

#include "home/pass/PassCheckRewardItem.h"

namespace fc {

PassItem::PassItem(Node& node, std::function<void(int)> claim) : WidgetComponent(node)
{
    // The tier is read at the click, so a reused row claims the one it shows now.
    OnUse("getButton", [this, claim = std::move(claim)] { claim(m_tier); });
}

void PassItem::InitContent(int tier, bool ownsPass)
{
    m_tier = tier;
    Find<Text>("levelText").SetText(Format("Lv.{0:D}", PassTiers::LevelOf(tier)));

    int place = 0;
    for (const PassCheckReward reward : PassTiers::RewardsOf(tier)) {
        const std::string name = Format("reward{0}", ++place);
        // `place` was raised while the name was built, so it counts from 1 here and the first
        // reward is never locked.
        const bool locked = place > 1 && !ownsPass;
        Image& icon = Find<Image>(name + "Icon");
        icon.SetSprite(Authored<std::string>(NameOf(reward.type)));
        icon.color = locked ? Authored<Color>("lockedColor") : kWhite;
        Find(name + "Lock").SetActive(locked);
        Find<Text>(name + "Text").SetText(Format("x{0:D}", reward.num));
    }
}

void PassItem::InitState(int currLevel, int getedLevel)
{
    const int level = PassTiers::LevelOf(m_tier);
    const bool reached = currLevel >= level;
    Find("quanActive").SetActive(reached);
    Find("quanInActive").SetActive(!reached);
    Find<Text>("buttonText").color = Authored<Color>(reached ? "activeButtonColor" : "inActiveButtonColor");

    // The line runs as far as this tier's ring, and on towards the next once that is reached too.
    const bool leadsOn = m_tier + 1 < PassTiers::kCount && currLevel >= PassTiers::LevelOf(m_tier + 1);
    // For tier 2, at level 30, the line is empty up to level 29, half full from 30 and full from
    // 40. The last tier stops at half.
    Find<Image>("progress").fillAmount = leadsOn ? 1 : reached ? 0.5f : 0;

    InitButtonState(PassTiers::IsClaimable(m_tier, currLevel, getedLevel));
    InitGetState(level <= getedLevel);
}

void PassItem::InitButtonState(bool claimable)
{
    m_getButton.SetEnabled(claimable);
    Find("glow").SetActive(claimable);
}

void PassItem::InitGetState(bool claimed)
{
    m_getButton.SetActive(!claimed);
    Find("duiHao").SetActive(claimed);
    Find("getedOverlay").SetActive(claimed);
}

} // namespace fc
