#pragma once

#include "battle_ui/result/ResultViewModel.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// What the victory and defeat windows share: the reward, and the buttons that collect it and go home.
class ResultWindow : public Window {
public:
    using Window::Window;

protected:
    void BindButtons(ResultViewModel& viewModel);
    void ShowResult(ResultViewModel& viewModel, int coin, int gem, BattleType battleOverType);

    /// Answers each of the view model's requests.
    virtual void GoHome();

private:
    void FixedUpdate() override;

    const IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    Widget& m_adButton = Find("guangGao");
};

} // namespace fc
