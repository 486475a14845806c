#pragma once

#include "core/services/IUserDataService.h"
#include "platform/online/OnlineWindow.h"

namespace fc {

/// "UI/Match": looks for another player's stored army, and hands it to the main window.
class MatchWindow : public OnlineWindow {
public:
    explicit MatchWindow(Node& node);

private:
    void OnCreate() override;
    void GetNetData() override;
    void OnCancel() { Dismiss(); }
    Routine DoMatch();
    void Challenge(const OnlineUser& opponent);

    IUserDataService& m_userDataService = Service<IUserDataService>();
    const std::string m_matchAudio = Authored<std::string>("matchAudio");
    std::optional<OnlineUser> m_matchUser;
};

} // namespace fc
