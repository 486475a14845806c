/*
 * Loads the camera's stations once, then answers each request with a tween from wherever the
 * camera stands to one of them. Panning is off during every move and comes back only on arrival at
 * a fight, within bounds set beforehand. Going on to the next trial stage takes two parts: a tween
 * to a station, then a frame-by-frame glide that keeps that station's angle. Requests also switch
 * the clamping of the drag plane and, for boards and barracks, the battle info view.
 */
#include "battle/camera/CameraSystem.h"

#include "battle/camera/WarDragCamera.h"
#include "battle/field/BattleZoneProp.h"
#include "core/messages/ViewMessages.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace fc {
namespace {

constexpr auto kStationFile = "Level/cameras.xml";

/// Where the player may pan the camera, as x and z.
constexpr Rect kFieldBounds{{-20, -63}, {25, -30}};

// Where the player may pan during the stage's fight, and how far the camera glides towards the
// stage in one step. At 30 steps a second, a step of 0.3 makes 9 units a second.
struct TrialStage {
    Rect dragBounds;
    float glideStep;
};

constexpr std::array<TrialStage, BattleZoneProp::kTrialStageCount> kTrialStages{{
    {{{-20, -180}, {25, -140}}, 0.3f},
    {{{-20, -110}, {25, -80}}, 0.25f},
    {kFieldBounds, 0.15f},
}};

/// A faster screen takes smaller steps, or the camera would leave the marching army behind.
constexpr float kGlideStepsPerSecond = 30;
// The glide stops this far from its goal. It has to stay larger than any step, so that the camera
// can't jump past the goal and the direction to it never has zero length.
constexpr float kGlideArrival = 3;

bool IsTrialStage(int index)
{
    return index >= 0 && index < BattleZoneProp::kTrialStageCount;
}

// Does nothing while there is no battle zone.
void ClampDragPlane(bool clamp)
{
    if (BattleZoneProp::instance)
        BattleZoneProp::instance->SetDragPlaneIsClamp(clamp);
}

} // namespace

CameraSystem::CameraSystem(Node& node)
    : Component(node), SceneSingleton(this), cameraMain(node.AddChild("Main Camera").Add<Camera>()),
      m_warDragCamera(cameraMain.GetNode().Add<WarDragCamera>(cameraMain))
{
    const Element stations = Element::Parse(GetEngine().assets.Read(kStationFile), kStationFile);
    const auto station = [&](std::string_view tag) {
        const Element& element = stations.Child(tag);
        return Station{Pose::Read(element), element.Get<float>("fieldOfView")};
    };
    duration = stations.Get<float>("duration");
    cameraStartup = station("Startup");
    cameraBattleView = station("BattleView");
    cameraStartBattle = station("StartBattle");
    cameraStartBattleDebugMode = station("StartBattleDebugMode");
    cameraBarracks = station("Barracks");
    cameraTrialBarracks = station("TrialBarracks");
    // The station arrays in the header hold three entries each, so the stage count must not grow
    // beyond that without them.
    for (int stage = 0; IsTrialStage(stage); ++stage) {
        cameraTrialBattleView[stage] = station(fmt::format("TrialBattleView{}", stage));
        cameraTrialStartBattle[stage] = station(fmt::format("TrialStartBattle{}", stage));
    }

    cameraMain.fieldOfView = cameraStartup.fieldOfView;
    cameraMain.GetNode().position = cameraStartup.position;
    cameraMain.GetNode().rotation = ToEuler(cameraStartup.rotation);
    node.GetScene().mainCamera = cameraMain;
    SetDragBounds(kFieldBounds);
    m_warDragCamera.SetEnabled(false);
}

void CameraSystem::TranslateTo(CameraType type, int index)
{
    // Every request starts by clamping again, which undoes what a visit to the barracks switched
    // off; `ShowBarracks` lifts it afterwards.
    ClampDragPlane(true);
    Log::Debug("相机移动————————————————————————————{}", NameOf(type));

    switch (type) {
    case CameraType::Startup: return MoveTo(cameraStartup);
    case CameraType::BattleView: return ShowBoard(cameraBattleView);
    case CameraType::TrialBattleView: return ShowBoard(cameraTrialBattleView.front());
    case CameraType::Barracks: return ShowBarracks(cameraBarracks);
    case CameraType::TrialBarracks: return ShowBarracks(cameraTrialBarracks);
    case CameraType::Trial: return MoveTo(cameraTrialBattleView[IsTrialStage(index) ? index : 0]);
    case CameraType::TrialStartBattle: return ShowTrialFight(index);
    case CameraType::StartBattle:
        SetDragBounds(kFieldBounds);
        return MoveTo(cameraStartBattle, [this] { m_warDragCamera.SetEnabled(true); });
    }
}

void CameraSystem::TrialStartBattleMoveCamera(int index)
{
    // The tween goes to the board of the stage before `index`: stage 1 for 2, stage 0 for 1. The
    // glide starts only on arrival, and the player can't pan during either part.
    MoveTo(cameraTrialBattleView[index == 2 ? 1 : 0], [this, index] { Run(MoveCamera(index)); });
}

void CameraSystem::ShowBoard(const Station& station)
{
    MoveTo(station);
    // Published as the move begins, so the view does not wait for the camera to arrive.
    MessageHub::Publish(ShowUIViewMessage{{this}, UIViewType::BattleInfoView, true});
}

void CameraSystem::ShowBarracks(const Station& station)
{
    // A group must be able to leave the board for the card list.
    ClampDragPlane(false);
    MoveTo(station);
    MessageHub::Publish(ShowUIViewMessage{{this}, UIViewType::BattleInfoView, false});
}

// An index that is no stage keeps the present bounds and goes to the first stage's board; panning
// still starts on arrival.
void CameraSystem::ShowTrialFight(int index)
{
    if (IsTrialStage(index))
        SetDragBounds(kTrialStages[index].dragBounds);
    MoveTo(IsTrialStage(index) ? cameraTrialStartBattle[index] : cameraTrialBattleView.front(),
           [this] { m_warDragCamera.SetEnabled(true); });
}

void CameraSystem::MoveTo(const Station& station, std::function<void()> onArrival)
{
    // The drag camera would hold the camera inside the bounds of the place it is leaving.
    CancelAll();
    m_warDragCamera.SetEnabled(false);

    Node& camera = cameraMain.GetNode();
    // Taken from the camera itself, so a move that interrupts another goes on from the point
    // reached without a jump.
    const Station start{{camera.position, FromEuler(camera.rotation)}, cameraMain.fieldOfView};
    // The tween outlives this call, so both stations are copied into it.
    const auto place = [this, &camera, start, station](float progress) {
        // Mixing the magnification, not the angle, keeps the picture from shrinking halfway.
        cameraMain.fieldOfView = 1 / glm::mix(1 / start.fieldOfView, 1 / station.fieldOfView, progress);
        camera.position = glm::mix(start.position, station.position, progress);
        camera.rotation = ToEuler(glm::slerp(start.rotation, station.rotation, progress));
    };
    Animate(Tween::Value(0, 1, duration, place).Then(std::move(onArrival)));
}

Routine CameraSystem::MoveCamera(int index)
{
    const int stage = IsTrialStage(index) ? index : 0;
    // Stage 0 leaves the bounds as they were.
    if (stage > 0)
        SetDragBounds(kTrialStages[stage].dragBounds);

    const Vec3 target = cameraTrialBattleView[stage].position;
    Vec3& position = cameraMain.GetNode().position;
    while (glm::distance(position, target) > kGlideArrival) {
        // A frame of a 60th of a second makes half a step, 0.125 units on the way to stage 1.
        // Frames longer than a 30th still count as one step, so the glide slows down rather than
        // leaping.
        const float steps = std::min(GetClock().DeltaTime() * kGlideStepsPerSecond, 1.0f);
        position += glm::normalize(target - position) * kTrialStages[stage].glideStep * steps;
        co_await NextFrame();
    }
}

// The drag camera enforces the bounds from its first frame, so a station outside them would be
// left with a jump to their edge.
void CameraSystem::SetDragBounds(const Rect& bounds)
{
    m_warDragCamera.boundaryMin = bounds.min;
    m_warDragCamera.boundaryMax = bounds.max;
}

} // namespace fc
