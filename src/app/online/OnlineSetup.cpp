/*
 * Builds the "online" node and fills the hooks through which the save, the login and the clock
 * reach it. The hooks hold no component: each looks up the singleton when it is called.
 */
#include "app/online/OnlineSetup.h"

#include "app/GameOptions.h"
#include "app/online/EmbeddedTransport.h"
#include "core/save/SavePorts.h"
#include "platform/online/HttpTransport.h"
#include "platform/online/WarNet.h"
#include "platform/time/HTTPTime.h"

namespace fc {
namespace {

std::unique_ptr<IOnlineTransport> MakeTransport(Engine& engine, std::uint64_t seed)
{
    const std::string& url = engine.settings.GetString("onlineUrl");
    // Only the embedded back end takes the seed.
    if (url.empty())
        return std::make_unique<EmbeddedTransport>(engine, seed);
    return std::make_unique<HttpTransport>(url);
}

/// Calls an operation of a scene singleton. The services outlive the scene, so it may be gone.
template <class Singleton, class... Args>
auto ToInstance(void (Singleton::*operation)(Args...))
{
    // The instance is read at each call, not captured, so the hook follows a new scene's
    // singleton. Without one the call does nothing, and the caller is not told.
    return [operation](Args... args) {
        if (Singleton::instance)
            (Singleton::instance->*operation)(args...);
    };
}

} // namespace

void SetUpOnline(Node& parent, const GameOptions& options, SavePorts& savePorts, AccountPorts& accountPorts)
{
    Node& node = parent.AddChild("online");
    // A given `options.now` selects lockstep; otherwise the client runs in real time.
    node.Add<OnlineClient>(MakeTransport(node.GetEngine(), options.engine.seed),
                           options.now ? OnlineClient::Pace::Lockstep : OnlineClient::Pace::RealTime);
    node.Add<WarNet>();

    savePorts.saveNetData = ToInstance(&WarNet::SaveNetData);
    accountPorts.authenticate = ToInstance(&WarNet::AuthenticateByPlatform);
    accountPorts.loadNetData = ToInstance(&WarNet::LoadNetData);
    HTTPTime::Instance().askBackEnd = ToInstance(&OnlineClient::AskTime);
}

} // namespace fc
