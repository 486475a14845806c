/*
 * Stands in for the SDK in the editor. Requests with a chance of failure end in AnswerByChance,
 * which waits by way of SdkBase's delayed routines and then draws from the engine's random source;
 * events only reach the log.
 */
#include "platform/sdk/SdkEditor.h"

#include "engine/Engine.h"
#include "platform/device/Device.h"

namespace fc::Sdk {
namespace {

constexpr float kAnswerSeconds = 1.5f;
constexpr float kFailureChance = 0.3f;

struct State {
    void Start() { SdkBase::Log("SdkEditor 初始化完成"); }

    Engine& engine = Device::Current().engine;
};

Engine& StartedEngine()
{
    return Device::Static<State>().engine;
}

} // namespace

const std::string& SdkEditor::BrmGameId()
{
    return StartedEngine().settings.GetString("editorGameId");
}

const std::string& SdkEditor::BrmGameKey()
{
    return StartedEngine().settings.GetString("editorGameSecret");
}

void SdkEditor::LogEvent(Text eventId, const EventLabels& labels)
{
    StartedEngine();
    Log(fmt::format("<color=green>logEvent-->{}-->{}</color>", eventId, FromDictionaryToJson(labels)));
}

void SdkEditor::AnswerByChance(SdkCallback callback)
{
    DelayDoAction(kAnswerSeconds, [callback = std::move(callback), &random = StartedEngine().random] {
        // The draw is made when the wait ends. One equal to the limit still fails, while 0.31
        // succeeds.
        Answer(callback, random.Value() > kFailureChance ? kSdkSuccess : kSdkFailure);
    });
}

} // namespace fc::Sdk
