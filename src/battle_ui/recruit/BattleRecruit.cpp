/*
 * Drives the recruiting window over BattleRecruitModel. The carousel picks a tier, the gold button
 * passes it to the model, and the model answers with two events: OpenNewInterface brings up the
 * showcase, and GoldRequest reports either a finished purchase or, with null, a lack of coins.
 * Purchases that arrive while the showcase is busy wait in m_unrevealed and are revealed one tap
 * at a time. The price, odds and luck on show are rebuilt by ShowTier whenever the tier or the
 * purchase state changes.
 */
#include "battle_ui/recruit/BattleRecruit.h"

#include "battle/board/DragGroup.h"
#include "battle/preview/ShowUIHero.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/save/UserData.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "core/sound/SFXManager.h"
#include "core/widgets/AmountText.h"
#include "engine/ui/ParticleEmitter.h"

namespace fc {
namespace {

constexpr float kShowcaseSeconds = 1.5f;
constexpr float kCheerDelay = 1;
constexpr float kSwingDegrees = 5;
constexpr float kSwingSeconds = 0.5f;

} // namespace

BattleRecruit::BattleRecruit(Node& node) : Window(node)
{
    // The tier is read at the moment of the tap, not when the handler is bound.
    OnUse("buttonGold", [this] { m_recruitModel.OnGoldClick(Tier()); });
    OnUse("Btn_Close", [this] { OnBackClick(); });
    OnUse("Btn_Lucky", [this] { OnLuckyClick(); });
    OnUse("Hero", [this] { OnMarginBackLastInterface(true); });
    Handle("OnTreasureBoxClick", [this] { OnTreasureBoxClick(); });

    Keep(m_recruitModel.OpenNewInterface.Observe([this](const auto& soldier) { OpenNewInterface(soldier); }));
    Keep(m_recruitModel.GoldRequest.Observe([this](const auto& soldier) { OnGoldRequest(soldier); }));
    Keep(m_sliderScale.chosen.Connect([this] { ShowTier(); }));
    Keep(m_treasureBox.picked.Connect([this] { m_btnClose.SetActive(false); }));
    BindAmount(*this, Find<Text>("coinText"), Service<IUserDataService>().GetShownPurse().coin);
}

void BattleRecruit::OnCreate()
{
    // The window catches every new touch; this ends the one that may be on the board already.
    DragGroup::DeselectCurrent();

    for (int tier = 0; tier < std::ssize(kRecruitTiers); ++tier)
        BindTierCard(tier);
    ShowTier();
}

void BattleRecruit::OnDismiss()
{
    // Recycling pays half of the shared price, which must not stay that of a dearer tier.
    m_recruitModel.RefreshChoubingCion(0);
}

void BattleRecruit::FixedUpdate()
{
    // Checked on each fixed step, because the coins can change while the window is open. On a
    // locked tier the text is a level requirement, so it keeps the normal colour.
    const bool isShort = m_recruitModel.IsUnlocked(Tier()) &&
                         m_recruitModel.userData.coin.Get() < m_recruitModel.GetPrice(Tier());
    m_goldText.color = isShort ? m_shortOfCoinsColor : m_priceColor;
}

void BattleRecruit::BindTierCard(int tier)
{
    const Widget& card = Find(Format("tier{0}", tier));
    OnUse(card.name, [this, tier] { m_sliderScale.SnapTo(tier); });
    card.Find<Text>("groupLevel").SetText(Localize("recruit.tier", kRecruitTiers[tier].groupLevel));
    card.Find<Text>("luckGain").SetText(Format("+{0}", kRecruitTiers[tier].luck));
    // Set only here, as the window is created.
    card.Find("lock").SetActive(!m_recruitModel.IsUnlocked(tier));
}

void BattleRecruit::ShowTier()
{
    // A second finger can still be on the carousel as the window leaves.
    if (IsDismissed())
        return;

    m_recruitModel.RefreshChoubingCion(Tier());
    SetRefreshUI(m_recruitModel.GetPrice(Tier()), kRecruitTiers[Tier()].unlockLevel);

    // The same number decides the draw in the model: 7 tenths read as 70 percent common and 30
    // percent rare.
    const int commonPercent = kRecruitTiers[Tier()].commonTenths * 10;
    Find<Text>("ProbabilityText").SetText(Localize("recruit.odds", commonPercent, 100 - commonPercent));
    // The mark moves by changing its parent, so "pages" needs a child for each tier.
    Find("pageMark").SetParent(*Find("pages").Children().at(Tier()));
    ShowLuck();
}

void BattleRecruit::SetRefreshUI(int goldCount, int levelCount)
{
    const bool unlocked = m_recruitModel.IsUnlocked(Tier());
    ShowGoldText(unlocked);
    // A locked tier disables the button and shows the required level in place of the price.
    m_buttonGold.SetEnabled(unlocked);
    m_goldText.SetText(unlocked ? std::to_string(goldCount) : Localize("recruit.locked", levelCount));
}

void BattleRecruit::ShowLuck()
{
    const int luck = m_recruitModel.userData.LuckyCount;
    Find<Text>("LuckyText").SetText(Format("{0}/{1}", luck, kLuckPerBox));
    // The bar stops at full, while the text above goes on to show luck beyond one box.
    Find<Image>("luckBar").fillAmount = std::min(static_cast<float>(luck) / kLuckPerBox, 1.0f);
    // The button's own state records that the box is lit. Without that test each ShowTier would
    // start another endless swing, so the layout has to begin with the button not interactable.
    if (luck >= kLuckPerBox && !m_btnLucky.interactable)
        SetLuckyBoxAnim();
}

void BattleRecruit::SetLuckyBoxAnim()
{
    m_btnLucky.interactable = true;
    Find("luckGlow").SetActive(true);
    Find("luckHighlight").SetActive(true);
    Find<Text>("luckHint").SetKey("recruit.luckReady");

    // Starting from -5 degrees makes the yoyo swing evenly around upright, 10 degrees in each half
    // second.
    m_btnLucky.rotation.z = -kSwingDegrees;
    Animate(Tween::Rotate(m_btnLucky, {0, 0, kSwingDegrees}, kSwingSeconds)
                .With(Ease::Linear)
                .Loops(Tween::kForever, Loop::Yoyo));
}

void BattleRecruit::OpenNewInterface(const SoldierData& soldier)
{
    // The soldier is copied into the queue, so it does not depend on the reference lasting beyond
    // the event.
    if (m_showcase.Root().IsActive())
        return m_unrevealed.push_back(soldier);
    Reveal(soldier);
}

void BattleRecruit::Reveal(const SoldierData& soldier)
{
    // Goes first to activate the showcase and lock it against taps before it is filled.
    OnMarginBackLastInterface(false);
    m_showcaseStars.SetLevel(soldier.level);
    m_showcase.Show(soldier);
    Find<Text>("showcaseTitle")
        .SetKey(GradeOf(soldier.type) > kCommonGrade ? "recruit.gotRare" : "recruit.got");
    Find<Text>("destination").SetKey(IsBoardSlot(soldier.slot) ? "recruit.toBoard" : "recruit.toBarracks");
    ShowUIHero::instance->Show(soldier.type, soldier.level, kCheerDelay);
}

void BattleRecruit::OnGoldRequest(const SoldierDataPtr& soldier)
{
    // Null means the coins did not cover the price; nothing has been bought.
    if (!soldier) {
        SFXManager::Play(Authored<std::string>("ChouBingClickFailClip"));
        return MessageHub::Publish(ShowResourceWarningDialogMessage{{this}, true, true});
    }
    // The purchase has added luck and may have changed the price, so both are drawn again.
    ShowTier();
    SFXManager::Play(Authored<std::string>("ChouBingClickOkClip"));
    MessageHub::Publish(BingBornMessage{{this}, soldier});
    Find<ParticleEmitter>("callFx").Play();
}

void BattleRecruit::OnMarginBackLastInterface(bool isBack)
{
    // Going back first works through the waiting groups; the tiers return once the queue is empty.
    if (isBack && !m_unrevealed.empty()) {
        // A copy, because pop_front destroys the element that front refers to.
        const SoldierData next = m_unrevealed.front();
        m_unrevealed.pop_front();
        return Reveal(next);
    }
    Widget& hero = m_showcase.Root();
    Widget& continueHint = Find("continueHint");
    hero.SetActive(!isBack);
    // A tap does nothing for the first 1.5 seconds, so a quick second tap cannot skip a group that
    // has just appeared. Each group taken from the queue starts this wait again.
    hero.interactable = false;
    continueHint.SetActive(false);
    m_recruitingSoldiers.SetActive(isBack);
    m_btnClose.SetActive(isBack);
    if (isBack)
        return ShowUIHero::instance->Hide();

    After(kShowcaseSeconds, [&hero, &continueHint] {
        hero.interactable = true;
        continueHint.SetActive(true);
    });
}

void BattleRecruit::OnLuckyClick()
{
    Service<IThirdPartSDKService>().BuriedPointEvent(ThirdPartSDK::LuckyBoxNumber);
    // The tiers make way for the boxes, but the close button stays until a box is picked.
    m_recruitingSoldiers.SetActive(false);
    m_treasureBox.Show();
}

void BattleRecruit::OnTreasureBoxClick()
{
    // Dismisses this window and asks for a new one instead of switching panels back, since the lit
    // luck box and the hidden close button are not reset here.
    OnBackClick();
    MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::BattleRecruit});
}

} // namespace fc
