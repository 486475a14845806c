#pragma once

#include "battle/units/IKillUI.h"
#include "battle_ui/fight/KillCoin.h"
#include "engine/scene/ObjectPool.h"

namespace fc {

/// Shows a pop-up wherever a soldier falls, and the notes on strong and weak elements.
class KillUI : public WidgetComponent, public IKillUI {
public:
    using WidgetComponent::WidgetComponent;

    void NewKill(bool local, Vec3 pos) override;
    void NewKill(bool local, Vec3 pos, std::string_view textKey, Color color) override;

private:
    ObjectPool<KillCoin> MakePool(std::string_view templateName) const;
    KillCoin& Play(bool local, Vec3 pos);

    ObjectPool<KillCoin> m_localPool = MakePool("killLocalTemplate");
    ObjectPool<KillCoin> m_remotePool = MakePool("killRemoteTemplate");
};

} // namespace fc
