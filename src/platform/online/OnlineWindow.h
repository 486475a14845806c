#pragma once

#include "engine/mvvm/Window.h"
#include "platform/online/OnlineClient.h"

namespace fc {

/// A window whose content comes from the back end, and which asks again whenever a lost connection is back.
class OnlineWindow : public Window {
public:
    using Window::Window;

protected:
    /// Leads to `GetNetData`, by way of a reconnection if the back end does not answer.
    void PingBackEnd();
    virtual void GetNetData() = 0;

    OnlineClient& m_client = *OnlineClient::instance;

private:
    void OnEnable() override;
    void OnDisable() override { m_reconnected.Dispose(); }
    void OnReConnected();

    Subscription m_reconnected;
};

} // namespace fc
