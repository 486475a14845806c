#include "platform/bridge/CorvaneMobileBase.h"

#include "engine/base/Log.h"
#include "platform/bridge/CorvaneMobileManger.h"
#include "platform/bridge/CorvaneMobileServicesManger.h"
#include "platform/device/Device.h"

namespace fc {
namespace {

struct State {
    bool isDebug = false;
};

template <class Manager>
void CreateIfMissing()
{
    if (!Manager::Instance)
        Device::AddObject(Manager::kObjectName).template Add<Manager>();
}

} // namespace

bool& CorvaneMobileBase::isDebug()
{
    return Device::Static<State>().isDebug;
}

void CorvaneMobileBase::InitManager()
{
    CreateIfMissing<CorvaneMobileManger>();
    CreateIfMissing<CorvaneMobileServicesManger>();
}

void CorvaneMobileBase::CorvaneLog(std::string_view text)
{
    if (isDebug())
        Log::Info("Corvane->{}", text);
}

} // namespace fc
