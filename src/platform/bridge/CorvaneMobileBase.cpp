/*
 * Holds the bridge's debug switch and creates the callback objects on demand. InitManager can run
 * before every call, because it skips a manager that already exists.
 */
#include "platform/bridge/CorvaneMobileBase.h"

#include "engine/base/Log.h"
#include "platform/bridge/CorvaneMobileManger.h"
#include "platform/bridge/CorvaneMobileServices.h"
#include "platform/device/Device.h"

namespace fc {
namespace {

struct State {
    bool isDebug = false;
};

} // namespace

bool& CorvaneMobileBase::isDebug()
{
    return Device::Static<State>().isDebug;
}

void CorvaneMobileBase::InitManager()
{
    // The manager's constructor sets Instance, so the next call passes this by.
    if (!CorvaneMobileManger::Instance)
        Device::AddObject(CorvaneMobileManger::kObjectName).Add<CorvaneMobileManger>();
    CorvaneMobileServicesBase::InitManager();
}

void CorvaneMobileBase::CorvaneLog(std::string_view text)
{
    if (isDebug())
        Log::Info("Corvane->{}", text);
}

} // namespace fc
