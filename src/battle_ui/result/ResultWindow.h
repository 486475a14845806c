#pragma once

#include "battle_ui/result/ResultViewModel.h"
#include "core/save/OwedTicket.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// What the victory and defeat windows share: the reward, and the buttons that collect it and go home.
class ResultWindow : public Window {
public:
    using Window::Window;

    /// Keeps a reward that the save counts in already, until it is collected.
    void Hold(OwedTicket prize) { m_prize = std::move(prize); }

protected:
    void BindButtons(ResultViewModel& viewModel);
    void ShowResult(ResultViewModel& viewModel, int coin, int gem, BattleType battleOverType);

    /// Answers each of the view model's requests.
    void GoHome();

private:
    /// The coins and gems are the view model's to grant; this is for whatever else was held.
    virtual void OnCollected(const Goods& /*prize*/) {}

    void FixedUpdate() override;

    const IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    Widget& m_adButton = Find("guangGao");
    OwedTicket m_prize;
};

} // namespace fc
