#pragma once

#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// Sells more room in the barracks, for gems or for a video.
class BattlePocketMenuUnlockWindowView : public Window {
public:
    explicit BattlePocketMenuUnlockWindowView(Node& node);

    /// The window sells nothing unless it was opened as `BattlePocketMenuUnlockWindow`.
    void SetShowData(ShowViewType type);

private:
    void OnConfirm();
    void OnConfirmAdvertising();

    IUserDataService& m_userDataService = Service<IUserDataService>();
    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();

    /// `gold` is the step and `gem` the price.
    std::optional<InternalPayValue> m_internalPayValue;
};

} // namespace fc
