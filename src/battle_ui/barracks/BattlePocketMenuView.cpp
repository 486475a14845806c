/*
 * Runs the barracks panel: it slides in and out, fills a recycling list of cards from the view
 * model, and lets the player lift a card and merge it with a matching one. Changes to the army
 * from elsewhere set a flag, and the late update reloads the list once no card is in the hand.
 * Showing sets the mode first, because the texts and the fetched cards depend on it. Lifting a
 * card hands its data to the floating card, from which the merge partners are then worked out.
 */
#include "battle_ui/barracks/BattlePocketMenuView.h"

#include "battle/camera/CameraSystem.h"
#include "battle_ui/barracks/BattlePocketMenuTool.h"
#include "core/sound/SFXManager.h"
#include "engine/Engine.h"

#include <algorithm>

namespace fc {
namespace {

constexpr float kTopSlideInSeconds = 0.5f;
constexpr float kSlideSeconds = 0.25f;

/// A card merges with one that it is let go nearer to than this, in canvas units.
constexpr float kMergeReach = 70;

BattlePocketMenuItem& ItemOf(const Widget& cell)
{
    return *cell.Get<BattlePocketMenuItem>();
}

} // namespace

BattlePocketMenuView::BattlePocketMenuView(Node& node) : View(node)
{
    OnUse("close", [this] { m_viewModel.Close(); });
    OnUse("buttonBack", [this] { m_viewModel.Out(); });
    OnUse("recall", [this] { m_viewModel.Recall(); });
    OnUse("unlock", [this] { m_viewModel.Unlock(); });

    m_cardListView.SetCells(
        [this](Widget& parent) -> Widget& {
            return Views().Load<BattlePocketMenuItem>(Authored<std::string>("cell"), parent).Root();
        },
        [](Widget& cell, int index) { ItemOf(cell).ScrollCellIndex(index); });

    // A sale, an automatic merge or a late reward can change the army while the menu is open.
    const UserData& userData = m_userDataService.GetUserData();
    // The observers raise a flag and do not reload, so several changes before one late update cost
    // a single refill.
    for (const Property<int>* count : {&userData.soldiersCardCount, &userData.soldierGroupCount})
        Keep(count->Observe([this](int) { m_stale = true; }));
}

void BattlePocketMenuView::Show(bool isShow, EnterBattlePocketMenuType interfaceType, GameState gameState,
                                bool isControlTop)
{
    m_viewModel.SetInterfaceType(interfaceType);
    isShow ? Open(gameState, isControlTop) : Close(isControlTop);
}

void BattlePocketMenuView::OpenListOperation(bool isOpen)
{
    m_cardListView.scrollable = isOpen;
    if (isOpen)
        RefreshKnapsack();
}

void BattlePocketMenuView::RefreshKnapsack()
{
    // Cleared on each reload, whoever asked for it, so that LateUpdate does not repeat one for
    // changes the list has just taken in.
    m_stale = false;
    m_viewModel.UpdateLsitData();
    m_cardListView.Refill(m_viewModel.GetMysoldiersCardDataNumber());
    m_emptyNote.SetActive(m_viewModel.GetMysoldiersCardDataNumber() == 0);
}

void BattlePocketMenuView::MoveItem(Sender sender, const SoldierDataPtr& data)
{
    auto* cell = sender.As<BattlePocketMenuItem>();
    if (!cell || m_dragItem.IsDragIn())
        return;

    // Comes first: UpdateLabel finds the partners through the data that the floating card takes on
    // here.
    m_dragItem.Show(cell->Root(), data);
    cell->OpenMask(true);
    UpdateLabel(true);
    SFXManager::Play(SFXManager::SelectUnitSound);
}

void BattlePocketMenuView::Recycle(Sender sender)
{
    // With several fingers down there is no telling whether the first, which the card follows, is the one
    // that holds the group. And a guest has no card: it would vanish.
    auto* group = sender.As<DragGroup>();
    if (!group || group->tmp || IsHeroType(group->type) != m_viewModel.IsHeroMode() ||
        m_dragItem.IsDragIn() || GetEngine().input.Fingers().size() != 1 ||
        !Root().IsInteractableInHierarchy())
        return;
    m_dragItem.Recycle(*group);
}

// Works out the partners afresh on each call, so to put the lights out the floating card must
// still hold its data. Without it there are no partners and no cell is touched.
void BattlePocketMenuView::UpdateLabel(bool isOpen)
{
    for (BattlePocketMenuItem* partner : Partners())
        partner->OpenSelect(isOpen);
}

void BattlePocketMenuView::Upgrade()
{
    const auto distance = [this](const BattlePocketMenuItem* item) {
        return glm::distance(item->Root().WorldPosition(), m_dragItem.Root().WorldPosition());
    };
    const std::vector<BattlePocketMenuItem*> partners = Partners();
    const auto nearest = std::ranges::min_element(partners, {}, distance);
    // With partners 40 and 90 units away the one at 40 is taken; with the nearest at 70 or farther
    // nothing merges. The end test must come first, since without a partner there is no cell to
    // measure.
    if (nearest == partners.end() || distance(*nearest) >= kMergeReach)
        return;

    m_viewModel.Upgrade(m_dragItem.GetData(), (*nearest)->GetData());
    // The reload may give the cells other cards, so nearest must not be read past this point.
    RefreshKnapsack();
    CelebrateNewestCard();
}

void BattlePocketMenuView::LateUpdate()
{
    // Never under a card in the hand: the cells would shift.
    if (m_stale && IsShown() && !m_dragItem.IsDragIn())
        RefreshKnapsack();

    const int count = m_viewModel.GetMysoldiersCardDataNumber();
    const int capacity = m_viewModel.GetMaximumCapacity();
    m_capacityText.SetText(Format("{0}/{1}", count, capacity));
    // With room for 20, a count of 19 is white and 20 takes the full colour.
    m_capacityText.color = count < capacity ? kWhite : m_fullColor;
}

void BattlePocketMenuView::Open(GameState gameState, bool isControlTop)
{
    m_viewModel.SetInTheTopGameState(gameState);

    const bool heroes = m_viewModel.IsHeroMode();
    Find<Text>("titleText").SetKey(heroes ? "barracks.Hero" : "battleview.junying");
    Find<Text>("tip").SetKey(heroes ? "barracks.HeroTip" : "barracks.SoldierTip");
    Find<Image>("titleIcon").SetSprite(Authored<std::string>(heroes ? "heroIcon" : "soldierIcon"));
    Find("soldierTools").SetActive(!heroes);

    Tween arrival = m_pocketMenu.SlideIn(kSlideSeconds, Ease::InBack);
    if (isControlTop)
        arrival.Insert(0, m_top.SlideIn(kTopSlideInSeconds));
    else
        m_top.PutInPlace();
    Appear(arrival);

    CameraSystem::instance->TranslateTo(gameState == GameState::TrialBattle ? CameraType::TrialBarracks
                                                                            : CameraType::Barracks);
    // Reloads as well, which covers changes that came in while the menu was hidden and LateUpdate
    // passed them over.
    OpenListOperation(true);
}

void BattlePocketMenuView::Close(bool isControlTop)
{
    m_dragItem.Close();

    Tween departure = m_pocketMenu.SlideOut(kSlideSeconds);
    if (isControlTop)
        departure.Insert(0, m_top.SlideOut(kSlideSeconds));
    Disappear(departure);
}

void BattlePocketMenuView::CelebrateNewestCard()
{
    SFXManager::Play(SFXManager::MergeUsedSound);
    const UserData& userData = m_userDataService.GetUserData();
    const SoldierDataPtr newest = m_userDataService.GetMysoldiersCardData(userData.soldiersCardCount - 1);
    for (const Widget* cell : m_cardListView.CellsInUse()) {
        // Compares pointers, so another card of the same type and level does not set off the
        // effect. If the card was sorted to a place without a cell, the sound plays alone.
        if (ItemOf(*cell).GetData() == newest) {
            m_mergeFx.SetWorldPosition(cell->WorldPosition());
            m_mergeFx.Play();
        }
    }
}

std::vector<BattlePocketMenuItem*> BattlePocketMenuView::Partners() const
{
    const SoldierDataPtr& carried = m_dragItem.GetData();
    std::vector<BattlePocketMenuItem*> partners;
    if (!carried || carried->level >= kMaxSoldierLevel)
        return partners;

    for (const Widget* cell : m_cardListView.CellsInUse()) {
        const SoldierDataPtr& card = ItemOf(*cell).GetData();
        // The carried card's own cell would match itself, hence the pointer test. A cell in use
        // can still lie outside the visible part, which Contains rules out.
        if (card && card != carried && card->type == carried->type && card->level == carried->level &&
            BattlePocketMenuTool::Contains(m_cardListView, *cell))
            partners.push_back(&ItemOf(*cell));
    }
    return partners;
}

} // namespace fc
