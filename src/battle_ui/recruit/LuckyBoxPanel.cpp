/*
 * Runs the lucky boxes from their spreading out to the opening of the last one. Show activates the
 * panel and starts DoFanOut, which moves the boxes to their slots before they take touches. A
 * click on a box or a buy button goes through OnLuckyBoxClick, where the model supplies the group,
 * and on to Open, which waits for the save and reveals it. m_openNumber counts the opened boxes
 * and frees the backdrop after the last.
 */
#include "battle_ui/recruit/LuckyBoxPanel.h"

#include "battle_ui/recruit/BattleRecruitModel.h"
#include "battle_ui/recruit/RecruitReveal.h"
#include "core/save/UserData.h"
#include "core/services/IUserDataService.h"
#include "core/sound/SFXManager.h"
#include "core/widgets/AmountText.h"
#include "core/widgets/SoldierCard.h"
#include "engine/ui/Motion.h"

namespace fc {
namespace {

constexpr float kFanOutSeconds = 0.3f;
constexpr float kTilt = -5;

} // namespace

LuckyBoxPanel::LuckyBoxPanel(Node& node, BattleRecruitModel& model) : WidgetComponent(node), m_model(model)
{
    m_backdrop.interactable = false;
    BindAmount(*this, Find<Text>("gemText"), Service<IUserDataService>().GetShownPurse().gem);
    for (int index = 0; index < kBoxCount; ++index) {
        OnUse(Box(index).name, [this, index] { OnLuckyBoxClick(index); });
        // The shift by kBoxCount marks a purchase: button 1 sends 4, which is not below 3 and so
        // is not free.
        OnUse(BuyButton(index).name, [this, index] { OnLuckyBoxClick(index + kBoxCount); });
        BuyButton(index).Find<Text>("price").SetNumber(kLuckyBoxGems);
    }
}

void LuckyBoxPanel::Show()
{
    Root().SetActive(true);
    Run(DoFanOut());
}

Routine LuckyBoxPanel::DoFanOut()
{
    // The boxes start as one pile, of which nobody could tell which they are picking.
    Widget& boxes = Find("Content");
    boxes.interactable = false;
    co_await Seconds(kFanOutSeconds);

    for (int index = 0; index < kBoxCount; ++index)
        Animate(Tween::Move(Box(index), Find(Format("slot{0}", index)).position, kFanOutSeconds));
    // Waits as long as the moves take, so that touches are allowed only with the boxes in their
    // slots, about 0.6 seconds after Show.
    co_await Seconds(kFanOutSeconds);

    boxes.interactable = true;
    for (int index = 0; index < kBoxCount; ++index) {
        Widget& gift = Box(index).Find("gift");
        gift.rotation.z = kTilt;
        gift.Get<Motion>()->SetEnabled(true);
    }
    Find("header").Get<Motion>()->SetEnabled(true);
}

void LuckyBoxPanel::OnLuckyBoxClick(int index)
{
    const bool free = index < kBoxCount;
    const SoldierDataPtr soldier = m_model.ConsumeDiamond(free);
    if (!soldier)
        return;
    Run(Open(index, free, soldier));
}

// The group is taken by value because the routine is suspended while the click handler that
// started it returns; a reference to the handler's local would dangle.
Routine LuckyBoxPanel::Open(int index, bool free, SoldierDataPtr soldier)
{
    // The box stays shut, and takes no second touch, until what it holds is on the disk.
    Widget& content = Find("Content");
    content.interactable = false;
    co_await Service<IUserDataService>().Saved();
    content.interactable = true;

    if (free)
        OfferTheOthers();
    // Brings a bought index back to its box, 4 becoming 1. Whether it was free can no longer be
    // told from the index after this.
    index %= kBoxCount;
    SetImageSoldier(index, *soldier);
    Box(index).SetActive(false);
    BuyButton(index).SetActive(false);

    // Counts before comparing, so the third opening gives 3 and enables the backdrop.
    const bool allOpen = ++m_openNumber == kBoxCount;
    m_backdrop.interactable = allOpen;
    Find("allOpenMarker").SetActive(allOpen);
    Find("buyHint").SetActive(!allOpen);
}

void LuckyBoxPanel::OfferTheOthers()
{
    Find("pickHint").SetActive(false);
    Find("Content").interactable = false;
    for (int index = 0; index < kBoxCount; ++index)
        BuyButton(index).SetActive(true);
    picked.Emit();
}

void LuckyBoxPanel::SetImageSoldier(int index, const SoldierData& soldier)
{
    Widget& slot = Find(Format("slot{0}", index));
    slot.Find("figure").Add<SoldierCard>().SetSoldier(soldier.type, soldier.level);
    slot.Add<RecruitReveal>().Show(soldier);
    SFXManager::Play(Authored<std::string>("openClip"));
}

} // namespace fc
