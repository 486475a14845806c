#pragma once

#include "platform/bridge/JavaClasses.h"
#include "platform/device/Device.h"

namespace fc {

/// What the maker's SDK knows about the device.
template <JavaBinding Java>
class CorvaneMobileUtilsCalls {
public:
    static std::string _GetNetworkType() { return Text("getNetworkType"); }
    static std::string _GetDeviceId() { return Text("getMd5Id", {Java().Activity()}); }
    static bool _HasNotchScreen() { return Call("hasNotchScreen").template As<bool>(); }
    static std::string _GetSystemVersion() { return Text("getSDKVersionName"); }
    static void _RestartApplication() { Call("restartApplication", {Java().Activity()}); }
    static std::string _GetSimOperatorByMnc() { return Text("getSimOperatorByMnc"); }
    static std::string _GetModel() { return Text("getModel"); }

private:
    static JavaValue Call(const char* method, const JavaArguments& arguments = {})
    {
        return Java().CallStatic(JavaClasses::kPhoneUtils, method, arguments);
    }

    static std::string Text(const char* method, const JavaArguments& arguments = {})
    {
        return Call(method, arguments).template As<std::string>();
    }
};

using CorvaneMobileUtilsBase = CorvaneMobileUtilsCalls<NoJava>;
using CorvaneMobileUtilsEditor = CorvaneMobileUtilsBase;
using CorvaneMobileUtilsAndroid = CorvaneMobileUtilsCalls<Device::Java>;
using CorvaneMobileUtils = CorvaneMobileUtilsAndroid;

} // namespace fc
