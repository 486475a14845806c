/*
 * Reaches the Java side for manifest values, permissions, pictures, sharing and leaving the app.
 * Two helpers carry many of the calls: one hands the activity to a static Java method, the other
 * calls a method on the activity itself. Requests that wait for the player report through a
 * wrapped callback. Sharing a picture chains these steps: save the file, ask for permission, then
 * insert and send it from the answer.
 */
#include "platform/phone/PortalKit.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "platform/bridge/JavaClasses.h"
#include "platform/device/Device.h"
#include "platform/time/NetTimeCheck.h"

namespace fc::Sdk::Phone {
namespace {

using namespace JavaClasses;

constexpr const char* kIntent = "android.content.Intent";

/// A static method whose first argument is the activity.
JavaValue CallWithActivity(const char* className, const char* method, JavaArguments arguments = {})
{
    // The activity goes in front, so callers list just the remaining arguments: {key} becomes
    // {activity, key}.
    arguments.insert(arguments.begin(), Device::Java().Activity());
    return Device::Java().CallStatic(className, method, std::move(arguments));
}

JavaValue CallOnActivity(const char* method, JavaArguments arguments = {})
{
    JavaHost& java = Device::Java();
    return java.Call(java.Activity().As<JavaObject>(), method, std::move(arguments));
}

// Runs from the permission answer, because the insert writes to the shared album. After that the
// file goes out as an image in a send intent, and the chooser lets the player pick the app.
void ShareImage(const std::filesystem::path& file)
{
    JavaHost& java = Device::Java();
    java.CallStatic(
        "android.provider.MediaStore$Images$Media", "insertImage",
        {CallOnActivity("getContentResolver"), file.string(), file.filename().string(), JavaValue()});
    const JavaValue uri = java.CallStatic("android.net.Uri", "parse", {file.string()});

    const JavaObject intent = java.New(kIntent);
    java.Call(intent, "setAction", {"android.intent.action.SEND"});
    java.Call(intent, "setType", {"image/*"});
    java.Call(intent, "putExtra", {"android.intent.extra.STREAM", uri});
    java.Call(intent, "putExtra", {"android.intent.extra.TEXT", ""});
    CallOnActivity("startActivity", {java.CallStatic(kIntent, "createChooser", {intent, "Share to"})});
}

} // namespace

std::string PortalKit::getInfoValue(const std::string& key)
{
    return CallWithActivity(kPortalUtil, "getInfoValue", {key}).As<std::string>();
}

std::string PortalKit::getCountryCode()
{
    return CallWithActivity(kPortalUtil, "getCountryCode").As<std::string>();
}

std::string PortalKit::getOAID()
{
    return Device::Java().GetStatic(kGameApplication, "mOAID").As<std::string>();
}

bool PortalKit::enableLog()
{
    // Empty means on: whatever text the manifest holds under this key makes the result false.
    return getInfoValue("dorvix_log").empty();
}

std::string PortalKit::gameChannel()
{
    return Device::Java().IsAndroid() ? getInfoValue("dorvixChannel") : "appleStore";
}

std::int64_t PortalKit::GetUnixTime()
{
    return NearestUnixSecond(Device::Current().GetClock().UtcTicks());
}

void PortalKit::requestPermissions(const std::vector<std::string>& permissions, SdkCallback callback)
{
    Device::Java().CallStatic(kGameActivity, "requestPermissions",
                              {permissions, AndroidCallback{std::move(callback)}});
}

void PortalKit::PermissionPlugins(const std::vector<std::string>& permissions,
                                  std::function<void(const std::any&)> action)
{
    // Unlike requestPermissions, this passes the activity along and hands back one value of any
    // type instead of a code and a text.
    CallWithActivity(kPermissionPlugins, "requestPermissions",
                     {permissions, ValueCallback{std::move(action)}});
}

void PortalKit::openAbulm(SdkCallback action)
{
    Device::Java().CallStatic(kGameActivity, "openAbulm", {AndroidCallback{std::move(action)}});
}

void PortalKit::openCamera(SdkCallback action)
{
    Device::Java().CallStatic(kGameActivity, "openCamera", {AndroidCallback{std::move(action)}});
}

void PortalKit::openHtml(const std::string& startUrl)
{
    CallWithActivity(kWebViewActivity, "openHtml", {startUrl});
}

bool PortalKit::installAPK(const std::string& apkPath)
{
    return CallWithActivity(kPortalUtil, "installAPK", {apkPath}).As<bool>();
}

void PortalKit::share(const std::string& activityTitle, const std::string& msgTitle,
                      const std::string& msgText, const std::string& imgPath)
{
    CallWithActivity(kPortalUtil, "share", {activityTitle, msgTitle, msgText, imgPath});
}

void PortalKit::imgSaveAbulmAndShare(const Bitmap& image)
{
    // Written before the permission is asked, so a refusal does not undo the saved file.
    const std::filesystem::path file = Device::PicturePath(std::to_string(GetUnixTime()));
    image.SavePng(file);

    // The lambda holds its own copy of the path, since the answer can come after this method has
    // returned. Only the failure code stops the sharing; any other code goes on.
    requestPermissions({"android.permission.WRITE_EXTERNAL_STORAGE"}, [file](int code, const std::string&) {
        if (code == kSdkFailure)
            return Log::Error("分享失败:未授权");
        ShareImage(file);
    });
}

void PortalKit::TEST(const std::string& str)
{
    CallOnActivity("TEST", {str});
}

void PortalKit::restartApp()
{
    CallWithActivity(kPortalUtil, "restartApp");
}

void PortalKit::exitGame()
{
    // First, since nothing of ours runs after the Java side's exit.
    Engine& engine = Device::Current().engine;
    engine.suspending.Emit();

    if (JavaHost& java = Device::Java(); java.IsAndroid()) {
        // The finish call needs an activity object, so it is skipped when there is none; the
        // process exit below follows either way.
        if (const JavaValue activity = java.Activity(); activity.If<JavaObject>())
            CallOnActivity("finish");
        java.CallStatic("java.lang.System", "exit", {0});
    }
    // Off Android this flag is what asks the engine to stop.
    engine.quitRequested = true;
}

} // namespace fc::Sdk::Phone
