#include "devtools/debug/SaveRT.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/FrameCapture.h"

namespace fc {

SaveRT::SaveRT(Node& node) : Component(node)
{
    Keep(GetEngine().input.keyPressed.Connect([this](const std::string& key) {
        if (key != "F4" || !cam || !IsRunning())
            return;
        // A folder that cannot be written to is the developer's to mend, not a fault of the game.
        try {
            SaveCamTexture();
        } catch (const std::exception& error) {
            Log::Error("No picture of the field: {}", error.what());
        }
    }));
}

void SaveRT::Start()
{
    if (!cam)
        cam = GetNode().Get<Camera>();
}

void SaveRT::SaveCamTexture() const
{
    SaveRenderTexture(Service<FrameCapture>().OfCamera(*cam), GetClock().LocalTicks());
}

void SaveRT::SaveRenderTexture(const Bitmap& rt, Ticks localTime)
{
    const std::chrono::hh_mm_ss time(std::chrono::seconds(localTime % kTicksPerDay / kTicksPerSecond));
    const std::filesystem::path file = fmt::format("save/rt_{0}_{1}_{2}.png", time.hours().count(),
                                                   time.minutes().count(), time.seconds().count());
    std::filesystem::create_directories(file.parent_path());
    rt.SavePng(file);
    Log::Info("保存成功！{}", file.string());
}

} // namespace fc
