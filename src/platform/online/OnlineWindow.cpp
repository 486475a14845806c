/*
 * Fetches a window's content after a successful ping, and again after each reconnection while the
 * window is enabled, logging in first if there is a local user. A failed login fetches nothing.
 */
#include "platform/online/OnlineWindow.h"

namespace fc {

void OnlineWindow::PingBackEnd()
{
    m_client.Ping(*this, true, [this](const std::string& error) {
        if (error.empty())
            GetNetData();
        else
            m_client.Reconnect();
    });
}

void OnlineWindow::OnEnable()
{
    m_reconnected = m_client.reconnected.Connect([this] { OnReConnected(); });
}

void OnlineWindow::OnReConnected()
{
    if (!m_client.CanAutoLogin())
        return GetNetData();
    m_client.AutoLogin(*this, [this](const std::string& error) {
        if (error.empty())
            GetNetData();
    });
}

} // namespace fc
