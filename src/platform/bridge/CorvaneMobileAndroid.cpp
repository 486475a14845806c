/*
 * Instantiates the Android bridge once; reaching Java through it creates the callback objects
 * first.
 */
#include "platform/bridge/CorvaneMobileAndroid.h"

namespace fc {

JavaHost& JavaWithCallbacks()
{
    CorvaneMobileBase::InitManager();
    return Device::Java();
}

template class CorvaneMobileCalls<JavaWithCallbacks>;

} // namespace fc
