/*
 * Gives the phone and editor facades their shared logging, text checks and delayed actions. Init
 * puts the game-server client in a shared reference, and Holder picks it, or the Device while the
 * reference is empty, each time a routine is started. Which object carries a pending action is
 * therefore settled when the action is asked for.
 */
#include "platform/sdk/SdkBase.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/device/Device.h"
#include "platform/device/JsonCodec.h"
#include "platform/gameserver/BrenmarService.h"

namespace fc::Sdk {
namespace {

struct State {
    Ref<Component> holder;
};

const std::string& Setting(std::string_view name)
{
    return Device::Current().engine.settings.GetString(name);
}

/// Where the timed routines run.
Scope& Holder()
{
    if (Component* holder = Device::Static<State>().holder.Get())
        return *holder;
    return Device::Current();
}

} // namespace

void SdkBase::Init()
{
    Log("SDK初始化开始");
    Ref<Component>& holder = Device::Static<State>().holder;
    if (!holder)
        holder = BrenmarService::Instance();
}

std::string SdkBase::Log(std::string msg)
{
    fc::Log::Info("{}", msg);
    return msg;
}

bool SdkBase::ContainsOfStr(std::string_view main, const std::vector<std::string>& all)
{
    // An empty part is found in every text and makes this true; an empty list makes it false.
    return std::ranges::any_of(all, [main](const std::string& part) { return main.find(part) != main.npos; });
}

std::string SdkBase::FromDictionaryToJson(const EventLabels& map)
{
    return map && !map->empty() ? JsonCodec::EncodeMap(*map) : "";
}

void SdkBase::DelayDoAction(float seconds, Action action)
{
    Holder().Run(DelayAction(seconds, std::move(action)));
}

Routine SdkBase::DelayAction(float seconds, Action action)
{
    if (seconds > 0)
        co_await Seconds(seconds);
    if (action)
        action();
}

void SdkBase::WaitOneFrameAction(Action action)
{
    Holder().Run(OneFrameActionCoroutine(std::move(action)));
}

Routine SdkBase::OneFrameActionCoroutine(Action action)
{
    co_await NextFrame();
    // Calling an empty std::function would throw, so a missing action just ends the wait.
    if (action)
        action();
}

bool SdkBase::IsGlobal()
{
    // The search respects case and looks anywhere in the identifier: "CHgame" counts as the
    // Chinese build, "chess" does not.
    return !ContainsOfStr(Setting("applicationId"), {"CH"});
}

std::string SdkBase::StoreUrl()
{
    return Device::Java().IsAndroid() ? "market://details?id=" + Setting("applicationId")
                                      : Setting("iOSReviewUrl");
}

} // namespace fc::Sdk
