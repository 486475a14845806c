#include "platform/device/Device.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "platform/device/JavaReceiver.h"

namespace fc {
namespace {

Device* currentDevice = nullptr;

} // namespace

Device& Device::Install(Engine& engine, std::unique_ptr<JavaHost> host)
{
    return engine.services.Register<Device>(std::make_unique<Device>(engine, std::move(host)));
}

Device& Device::Current()
{
    if (!currentDevice)
        throw Error("The platform was asked for something before a Device was installed");
    return *currentDevice;
}

Node& Device::AddObject(std::string name)
{
    return Current().engine.scene.Persistent().AddChild(std::move(name));
}

std::filesystem::path Device::PicturePath(std::string_view suffix)
{
    const std::filesystem::path folder = std::filesystem::absolute(Current().engine.dataDir) / "IMG";
    std::filesystem::create_directories(folder);
    return folder / fmt::format("{}_{}.png", kProductName, suffix);
}

Device::Device(Engine& runningEngine, std::unique_ptr<JavaHost> host)
    : Scope(runningEngine.scheduler), engine(runningEngine), m_host(std::move(host))
{
    currentDevice = this;
    Run(DeliverMessages());
}

Device::~Device()
{
    if (currentDevice == this)
        currentDevice = nullptr;
}

Routine Device::DeliverMessages()
{
    while (true) {
        co_await NextFrame();
        for (const JavaMessage& message : m_host->TakeMessages())
            Log::Guarded([&] { Deliver(message); });
    }
}

void Device::Deliver(const JavaMessage& message) const
{
    const Node* object = engine.scene.Persistent().FindNode(message.receiver);
    JavaReceiver* receiver = object ? object->Get<JavaReceiver>() : nullptr;
    if (!receiver || !receiver->Receive(message.method, message.payload))
        Log::Warn("Nobody takes the message {}.{}", message.receiver, message.method);
}

} // namespace fc
