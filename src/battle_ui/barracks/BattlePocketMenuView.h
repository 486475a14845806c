#pragma once

#include "battle_ui/barracks/BattlePocketMenuDragItem.h"
#include "battle_ui/barracks/BattlePocketMenuItem.h"
#include "battle_ui/barracks/BattlePocketMenuViewModel.h"
#include "core/widgets/SlidingPanel.h"
#include "engine/mvvm/View.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RecyclingList.h"

namespace fc {

/// The barracks: the list of the player's soldier cards or hero cards, under the board. Its cells and its
/// floating card publish what happens to them, and the main window calls back here.
class BattlePocketMenuView : public View {
public:
    explicit BattlePocketMenuView(Node& node);

    /// `gameState` is the deployment to return to. Without `isControlTop` only the panel slides.
    void Show(bool isShow, EnterBattlePocketMenuType interfaceType, GameState gameState, bool isControlTop);
    GameState GetInTheTopGameState() const { return m_viewModel.GetInTheTopGameState(); }

    /// Null outside the list.
    SoldierDataPtr GetData(int index) const { return m_viewModel.GetMysoldiersCardData(index); }

    /// Whether the list scrolls. Switching that back on also reloads it.
    void OpenListOperation(bool isOpen);

    /// Reloads the list, and shows it from the top.
    void RefreshKnapsack();

    /// Lifts the card of the sending cell.
    void MoveItem(Sender sender, const SoldierDataPtr& data);

    /// Lets the sending group be carried into the list, if it is of the kind that the list shows.
    void Recycle(Sender sender);

    /// Lights up the cards that the floating card can merge with.
    void UpdateLabel(bool isOpen);

    /// Merges the floating card with the one it is over.
    void Upgrade();

private:
    void LateUpdate() override;

    void Open(GameState gameState, bool isControlTop);
    void Close(bool isControlTop);

    /// Shows where the list has sorted a merged card to.
    void CelebrateNewestCard();

    /// The cells in view whose card the floating card can merge with.
    std::vector<BattlePocketMenuItem*> Partners() const;

    IUserDataService& m_userDataService = Service<IUserDataService>();
    BattlePocketMenuViewModel m_viewModel{m_userDataService, Service<ILevelService>()};

    const SlidingPanel m_top{Root(), "top"};
    const SlidingPanel m_pocketMenu{Root(), "pocketMenu"};
    Text& m_capacityText = Find<Text>("value");
    Widget& m_emptyNote = Find("empty");
    RecyclingList& m_cardListView = Find<RecyclingList>("cardList");
    ParticleEmitter& m_mergeFx = Find<ParticleEmitter>("mergeFx");
    BattlePocketMenuDragItem& m_dragItem = Attach<BattlePocketMenuDragItem>("dragItem", m_pocketMenu.Panel());
    const Color m_fullColor = Authored<Color>("fullColor");

    /// The player's soldiers have changed since the list was loaded.
    bool m_stale = false;
};

} // namespace fc
