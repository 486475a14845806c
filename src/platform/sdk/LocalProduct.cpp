/*
 * Picks the Android store's identifier on Android and the iOS one everywhere else.
 */
#include "platform/sdk/LocalProduct.h"

#include "platform/device/Device.h"

namespace fc {

std::string LocalProduct::GetProductId() const
{
    return Device::Java().IsAndroid() ? storeIdAndroid : storeIdIOS;
}

} // namespace fc
