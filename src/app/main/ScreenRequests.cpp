#include "app/main/ScreenRequests.h"

#include "app/main/GameStateMachine.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/vfx/VFXObjectPool.h"
#include "battle_ui/deployment/BattleInfoView.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/sound/SFXManager.h"
#include "core/tips/GetSoldierTips.h"

namespace fc {

ScreenRequests::ScreenRequests(Node& node, const ResidentViews& views, const GameStateMachine& states)
    : MainWindowPart(node, views), m_states(states)
{
    Subscribe<ShowUIViewMessage>([this](const ShowUIViewMessage& message) {
        if (message.type == UIViewType::BattleInfoView)
            m_views.battleInfoView.Show(message.show);
    });
    Subscribe<BingBornMessage>([this](const BingBornMessage& message) {
        if (message.soldierData)
            Run(DoCallVFX(0.5f, *message.soldierData));
    });
}

Routine ScreenRequests::DoCallVFX(float duration, SoldierData soldier)
{
    const Vec3 place = BattleZoneProp::instance->GetUnitPos(soldier.slot, true, 0);
    VFXObjectPool::instance->PlayCallVFX(place, duration);
    co_await Seconds(duration);

    VFXObjectPool::instance->PlayBornVFX(place);
    GetSoldierTips::instance->NewGetSoldierTips(soldier.type, soldier.level, 1);
    SFXManager::Play(SFXManager::BingBornClip);
}

} // namespace fc
