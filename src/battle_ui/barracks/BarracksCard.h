#pragma once

#include "core/services/IUserDataService.h"
#include "core/widgets/SoldierCard.h"

namespace fc {

/// A card that shows one of the player's own records, and whether it has a partner to merge with.
class BarracksCard : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    const SoldierDataPtr& GetData() const { return m_currShowData; }

protected:
    void ShowCard(SoldierDataPtr data)
    {
        m_currShowData = std::move(data);
        m_card.SetSoldier(m_currShowData->type, m_currShowData->level);
        m_card.ShowMergeBadge(m_currShowData->level < kMaxSoldierLevel &&
                              m_userDataService.IsCanUpgrade(m_currShowData));
    }

    IUserDataService& m_userDataService = Service<IUserDataService>();

private:
    SoldierCard& m_card = Attach<SoldierCard>("card");
    SoldierDataPtr m_currShowData;
};

} // namespace fc
