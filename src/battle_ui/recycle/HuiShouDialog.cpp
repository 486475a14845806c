/*
 * Connects the sale dialog's buttons to its view model, and fills in the price, name and card of
 * the group on offer.
 */
#include "battle_ui/recycle/HuiShouDialog.h"

#include "core/services/IGameDataService.h"
#include "core/tips/GetSoldierTips.h"
#include "core/widgets/SoldierCard.h"

namespace fc {

HuiShouDialog::HuiShouDialog(Node& node) : Window(node)
{
    OnUse("huiShouButton", [this] { m_viewModel.OnHuiShouButton(); });
    Handle("OnClose", [this] { Dismiss(); });
    Keep(m_viewModel.HuiShouRequest.Observe([this] { OnHuiShouRequest(); }));
}

void HuiShouDialog::InitMessage(DragGroup& huiShouUnit)
{
    // Computed once, so that the sum shown is also the sum handed over for payment. The half is
    // rounded down: 125 gives 62.
    const int refund = Service<IGameDataService>().GetLevelProp().chouBingCoin / 2;
    m_viewModel.Init(huiShouUnit, refund);

    Find<Text>("huiShouCoin").SetNumber(refund);
    Find<Text>("soldierName").SetText(GetSoldierTips::instance->GetSoldierName(huiShouUnit.type));
    Attach<SoldierCard>("card").SetSoldier(huiShouUnit.type, huiShouUnit.level);
}

} // namespace fc
