#include "platform/bridge/CorvaneMobileServices.h"

#include "platform/bridge/CorvaneMobileServicesManger.h"
#include "platform/device/Device.h"

namespace fc {

void CorvaneMobileServicesBase::InitManager()
{
    if (!CorvaneMobileServicesManger::Instance)
        Device::AddObject(CorvaneMobileServicesManger::kObjectName).Add<CorvaneMobileServicesManger>();
}

JavaHost& JavaWithServices()
{
    CorvaneMobileServicesBase::InitManager();
    return Device::Java();
}

} // namespace fc
