#include "app/main/ScreenRequests.h"

#include "app/main/GameStateMachine.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/vfx/VFXObjectPool.h"
#include "battle_ui/deployment/BattleInfoView.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/PlatformMessages.h"
#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/sound/SFXManager.h"
#include "core/tips/GetSoldierTips.h"
#include "home/signin/SignInPanelView.h"
#include "shop/popups/DailyShopView.h"

namespace fc {

ScreenRequests::ScreenRequests(Node& node, const ResidentViews& views, const GameStateMachine& states)
    : MainWindowPart(node, views), m_states(states)
{
    Subscribe<ShowUIViewMessage>([this](const auto& message) { OnShowUIView(message); });
    Subscribe<DailyShopRewardMessage>([this](const auto& message) { OnDailyShopReward(message); });
    Subscribe<SigninMessage>([this](const auto& message) { OnSigninMessage(message); });
    Subscribe<BingBornMessage>([this](const auto& message) { OnBingBornMessage(message); });
    Subscribe<GrantedSoldiersStoredMessage>([this](const auto&) { PlaceGrantedSoldiers(); });
}

void ScreenRequests::OnShowUIView(const ShowUIViewMessage& message) const
{
    if (message.type == UIViewType::BattleInfoView)
        m_views.battleInfoView.Show(message.show);
}

void ScreenRequests::OnDailyShopReward(const DailyShopRewardMessage& message) const
{
    m_views.dailyShopView.OnReward(message, this);
}

void ScreenRequests::OnSigninMessage(const SigninMessage& message) const
{
    switch (message.signinMessageType) {
    case SigninMessageType::Advertising: return m_views.signInPanelView.GetViewModel().OnVideoWatched();
    case SigninMessageType::Refresh: return m_views.signInPanelView.RefreshPanel();
    }
}

void ScreenRequests::OnBingBornMessage(const BingBornMessage& message)
{
    if (message.soldierData)
        Run(DoCallVFX(0.5f, *message.soldierData));
}

void ScreenRequests::PlaceGrantedSoldiers() const
{
    // The shop opens over the board too. A cell that is taken in the save must not look free there, or a
    // second group is moved into it.
    using enum GameState;
    constexpr std::array kEditableBoard{Battle, TrialBattle, BattlePocketMenuView, PVESpin, TrialSpin};
    if (std::ranges::count(kEditableBoard, m_states.State()) == 0)
        return;

    for (const SoldierDataPtr& group : SoldierDatas(m_userDataService.GetMySoldierData())) {
        if (!m_levelService.HaveUnitInSlot(group->slot))
            m_levelService.AddDragGroup(group, false, true, 0, false);
    }
}

Routine ScreenRequests::DoCallVFX(float duration, SoldierData soldier)
{
    // Between the waves of a trial the army has marched on, and newcomers join it there.
    const int stage = std::min(m_levelService.GetTrialIndex(), BattleZoneProp::kTrialStageCount - 1);

    // A recruit who found the board full is announced, but has no cell to light up.
    const bool onBoard = IsBoardSlot(soldier.slot);
    const Vec3 place = BattleZoneProp::instance->GetUnitPos(soldier.slot, true, stage);
    if (onBoard)
        VFXObjectPool::instance->PlayCallVFX(place, duration);
    co_await Seconds(duration);

    if (onBoard)
        VFXObjectPool::instance->PlayBornVFX(place);
    GetSoldierTips::instance->NewGetSoldierTips(soldier.type, soldier.level, 1);
    SFXManager::Play(SFXManager::BingBornClip);
}

} // namespace fc
