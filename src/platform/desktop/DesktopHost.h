#pragma once

#include "engine/base/Ref.h"
#include "engine/storage/CredentialStore.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/device/JavaHost.h"

namespace fc {

class DesktopSheet;
class Engine;

/// Stands in for an Android phone. Videos, the store and logins are sheets that say they are simulated,
/// the game services answer with a bare success, analytics go to the log, and any other call is logged and
/// does nothing.
class DesktopHost : public JavaHost {
public:
    /// The credential under which the simulated outside account's identifier is kept.
    static constexpr const char* kAccountCredential = "outsideAccount";

    /// Without a keyring that identifier goes to a file that only the owner can read.
    explicit DesktopHost(Engine& engine, std::shared_ptr<IKeyring> keyring = nullptr);

    JavaValue Activity() override { return JavaObject{"android.app.Activity"}; }
    bool IsAndroid() const override { return true; }
    void FinishOrder(const std::string& orderId) override;

protected:
    JavaValue Invoke(const JavaCall& call) override;

private:
    void ShowVideo();
    void ShowStore(const std::string& productId);
    void Pay(const std::string& productId);
    void ShowLogin(const char* replyMethod, const char* idKey);
    std::string LoginReply(const char* idKey, const std::string& displayName);
    std::string AccountId();

    template <class Sheet, class... Args>
    void Open(std::string_view path, Args&&... args);
    void Send(const char* method, std::string payload = {});

    Engine& m_engine;
    CredentialStore m_credentials;
    DesktopStore m_store;
    /// One at a time: while it is open, no video is ready and other requests fail.
    Ref<DesktopSheet> m_sheet;
};

} // namespace fc
