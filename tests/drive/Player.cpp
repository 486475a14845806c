/*
 * Drives the game one fixed frame at a time: input is queued, then `Step` runs the engine so that
 * it takes effect. Everything that waits goes through `Step`, which is also where exceptions the
 * game has only logged come back as errors. Named places are resolved anew against the active
 * widgets or the battle board, and `Reach` polls them until they hold still and take touches.
 * Taps, drags and the way home are built on these pieces.
 */
#include "drive/Player.h"

#include "battle/field/BattleZoneProp.h"
#include "core/save/SaveFields.h"
#include "core/services/IUserDataService.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/host/OffscreenWindow.h"
#include "engine/mvvm/View.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

#include <malloc.h>

#include <algorithm>

// g++ ships the function without its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)

namespace fc {
namespace {

constexpr std::string_view kVisible = "visible:";
constexpr std::string_view kText = "text:";

constexpr int kFinger = 0;
constexpr double kPatience = 10;
constexpr std::string_view kCell = "cell:";

/// A soldier is picked by the body, not by the feet.
constexpr float kWaistHeight = 0.7f;

// AddressSanitizer brings its own allocator, which mallinfo2 knows nothing of. Without it, the sum
// covers blocks from the heap and blocks mapped on their own.
std::size_t HeapBytes()
{
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// The last name must be the node's own; those before it may belong to any ancestor, not just the
// parent. "a/c" thus matches a c inside b inside a.
bool Matches(const Node& node, std::string_view path)
{
    // Without a slash, npos + 1 wraps round to 0 and the whole path is compared.
    const std::size_t slash = path.rfind('/');
    if (node.name != path.substr(slash + 1))
        return false;
    if (slash == path.npos)
        return true;

    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash)))
            return true;
    }
    return false;
}

} // namespace

// The listener is declared before the game, so it already hears what goes unhandled while the game
// is being built. The first frame then throws it.
Player::Player(GameOptions options, IVec2 screenSize)
    : m_logListener(Log::Listen([this](Log::Level level, std::string_view text) {
          if (level == Log::Level::Unhandled)
              m_unhandled.emplace_back(text);
      })),
      m_game(std::move(options))
{
    GetEngine().screen.Resize(screenSize);
    // The renderer is asked for only on use, so no window opens until a frame is really captured.
    GetEngine().services.Register<FrameCapture>(
        std::make_unique<FrameCapture>([this]() -> Renderer& { return OpenWindow().GetRenderer(); }));
    Step();
}

// Defined here because the unique_ptr needs the full type of OffscreenWindow, which the header
// only declares.
Player::~Player() = default;

void Player::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        if (beforeFrame)
            beforeFrame();
        GetEngine().Step(kFrame);
        // Comes before `afterFrame` and the disk, so neither runs after a frame that failed.
        RethrowUnhandled();
        if (afterFrame)
            afterFrame();
        if (diskKeepsUp)
            GetEngine().files.WaitForAll();
    }
}

void Player::Wait(double seconds)
{
    // Rounds to whole frames: 0.4 s is 12 frames, and 0.01 s is none at all.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

void Player::Until(const std::string& what)
{
    if (const auto state = ParseEnum<GameState>(what))
        return Until([&] { return m_game.State() == *state; }, what);
    if (what.starts_with(kVisible))
        return Until([&] { return Get(what) == "true"; }, what);
    // A misspelt name fails at once here instead of after the full wait.
    if (!GetEngine().assets.Exists(what + ".xml"))
        throw Error("\"{}\" is neither a game state nor a view", what);
    Until([&] { return IsOpen(what); }, what);
}

void Player::Until(const std::function<bool()>& condition, std::string_view description, double seconds)
{
    // The condition is tested before the first frame, so one that already holds takes no time. The
    // seconds are those of the virtual clock.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited > seconds)
            throw Error("waited {} s in vain for {}; the state is {}", seconds, description, Get("state"));
        Step();
    }
}

Vec2 Player::Reach(const std::string& place)
{
    // Like a person, wait for a sliding panel or a gliding camera to all but stop.
    constexpr float kStill = 2;

    // Holds the point of the previous look. Ready means touchable on two looks in a row, less than
    // 2 units apart: 100, 90, 89 is ready at the third. The first look has nothing to compare
    // with, so at least one frame passes.
    std::optional<Vec2> point;
    const auto isReady = [&] {
        const std::optional<Vec2> before = std::exchange(point, TouchablePoint(place));
        return point && before && glm::distance(*point, *before) < kStill;
    };
    Until(isReady, fmt::format("\"{}\" to take touches", place), kPatience);
    return *point;
}

std::optional<Vec2> Player::Locate(const std::string& place)
{
    if (!place.starts_with(kCell)) {
        const std::vector<Widget*> widgets = Widgets(place);
        return widgets.empty() ? std::nullopt : std::optional(widgets.front()->WorldRect().Center());
    }

    const Camera* camera = GetEngine().scene.mainCamera.Get();
    // Cells exist only in the world, so without a camera and a battle zone there is no point to
    // give.
    if (!camera || !BattleZoneProp::instance)
        return std::nullopt;
    const Vec3 cell = BattleZoneProp::instance->GetUnitPos(std::stoi(place.substr(kCell.size())), true, 0);
    return Vec2(camera->WorldToScreenPoint(cell + kUp * kWaistHeight));
}

std::optional<Vec2> Player::TouchablePoint(const std::string& place)
{
    const Canvas& canvas = GetEngine().canvas;
    if (place.starts_with(kCell)) {
        const std::optional<Vec2> point = Locate(place);
        // A cell is the reverse of a widget: it can be touched only where no widget catches the
        // ray.
        return point && canvas.ContainsPoint(*point) && !canvas.Raycast(*point) ? point : std::nullopt;
    }

    const std::vector<Widget*> widgets = Widgets(place);
    for (const Widget* widget : widgets) {
        if (canvas.TakesTouches(*widget))
            return widget->WorldRect().Center();
    }
    // Only the topmost is scrolled to. The caller gets nothing this time and has to ask again
    // after a frame, as `Reach` does.
    if (!widgets.empty())
        ScrollTowards(*widgets.front());
    return std::nullopt;
}

void Player::ScrollTowards(const Widget& widget)
{
    for (const Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
        const auto* list = dynamic_cast<const ScrollView*>(above);
        if (!list)
            continue;

        const Vec2 middle = list->WorldRect().Center();
        const Vec2 away = widget.WorldRect().Center() - middle;
        // The wheel counts in steps: 300 units off with a wheelStep of 100 is 3 turns. Within 1
        // unit of the middle nothing is queued, so the list comes to rest. Only the innermost list
        // is moved.
        if (const float distance = list->horizontal ? -away.x : away.y; std::abs(distance) > 1)
            GetEngine().input.QueueWheel(middle, distance / list->wheelStep);
        return;
    }
}

void Player::Tap(Vec2 point)
{
    m_finger = point;
    GetEngine().input.QueueDown(kFinger, point);
    // The finger is down for one frame and goes up in the next, so the game sees two separate
    // events.
    Step();
    Lift();
}

void Player::Drag(const std::string& from, const std::string& to)
{
    Press(Reach(from));
    // Located only after the press, since the place may have moved during the frames it holds.
    const std::optional<Vec2> end = Locate(to);
    if (!end)
        throw Error("\"{}\" is not to be seen", to);
    MoveTo(*end);
    Lift();
}

void Player::Key(const std::string& name)
{
    GetEngine().input.QueueKey(name);
    // A name of one character also types it: "A" is a key and a text, "Return" only a key.
    if (name.size() == 1)
        GetEngine().input.QueueText(name);
    Step();
}

void Player::Home(double quietSeconds)
{
    constexpr double kLongestWay = 300;
    constexpr double kGlance = 0.2;

    for (double spent = 0, quiet = 0; quiet < quietSeconds; spent += kGlance) {
        if (spent > kLongestWay) {
            std::vector<std::string> views;
            std::ranges::transform(GetEngine().scene.Running<View>(), std::back_inserter(views), &View::Path);
            throw Error("there is no way home from the state {}, with {}", Get("state"),
                        fmt::join(views, " "));
        }
        // A single look that is not home starts the count again, so 5 quiet seconds take about 25
        // looks in a row.
        quiet = IsHome() ? quiet + kGlance : 0;
        if (quiet == 0)
            TakeAWayOut();
        Wait(kGlance);
    }
}

bool Player::IsHome()
{
    // The state alone is not enough: a window over the start button leaves the state as it is but
    // takes the touches.
    return m_game.State() == GameState::Startup && TouchablePoint("startBattle");
}

void Player::TakeAWayOut()
{
    // Escape only toggles the pause, and a chest has to be opened.
    for (const char* button : {"OnQuit", "open"}) {
        if (const std::optional<Vec2> point = TouchablePoint(button))
            return Tap(*point);
    }
    // If OnQuit is visible but cannot be touched yet, another Escape would close the pause again,
    // so this round just waits.
    if (!IsVisible("OnQuit"))
        Key("Escape");
}

void Player::Press(Vec2 point)
{
    m_finger = point;
    GetEngine().input.QueueDown(kFinger, point);
    Wait(0.4);
}

void Player::MoveTo(Vec2 point)
{
    constexpr int kFrames = 10;
    // `m_finger` takes the new point at once, for `Lift` to use. The last of the ten moves lands
    // exactly on it, and three more frames let the game catch up.
    const Vec2 start = std::exchange(m_finger, point);
    for (int i = 1; i <= kFrames; ++i) {
        GetEngine().input.QueueMove(kFinger, glm::mix(start, point, static_cast<float>(i) / kFrames));
        Step();
    }
    Step(3);
}

void Player::Lift()
{
    GetEngine().input.QueueUp(kFinger, m_finger);
    Step();
}

std::vector<Widget*> Player::Widgets(const std::string& place)
{
    const std::size_t colon = place.find(':');
    std::vector<Widget*> widgets = GetEngine().canvas.ActiveWidgets();
    std::erase_if(widgets, [&](const Widget* widget) {
        return !Matches(*widget, std::string_view(place).substr(0, colon));
    });
    // Widgets come in drawing order, so reversing them puts the topmost first. An index counts in
    // drawing order instead, and one past the end gives an empty list.
    if (colon == place.npos)
        return {widgets.rbegin(), widgets.rend()};

    const std::size_t index = std::stoul(place.substr(colon + 1));
    return index < widgets.size() ? std::vector{widgets[index]} : std::vector<Widget*>();
}

bool Player::IsOpen(const std::string& viewPath)
{
    // A view that runs beneath something that blocks its input does not count as open.
    return std::ranges::any_of(GetEngine().scene.Running<View>(), [&](const View* view) {
        return view->Path() == viewPath && view->Root().IsInteractableInHierarchy();
    });
}

Widget& Player::Topmost(const std::string& place)
{
    const std::vector<Widget*> widgets = Widgets(place);
    if (widgets.empty())
        throw Error("no \"{}\" is to be seen", place);
    return *widgets.front();
}

std::string Player::TextOf(const std::string& place)
{
    for (const Widget* widget : Widgets(place)) {
        if (const auto* text = dynamic_cast<const Text*>(widget))
            return text->GetText();
    }
    throw Error("no text \"{}\" is to be seen", place);
}

std::string Player::Get(const std::string& key)
{
    if (key == "state")
        return std::string(NameOf(m_game.State()));
    if (key == "heapBytes")
        return std::to_string(HeapBytes());
    if (key.starts_with(kVisible))
        return IsVisible(key.substr(kVisible.size())) ? "true" : "false";
    if (key.starts_with(kText))
        return TextOf(key.substr(kText.size()));
    return GetSaveValue(GetEngine().services.Resolve<IUserDataService>(), key);
}

void Player::Set(const std::string& key, const std::string& value)
{
    SetSaveValue(GetEngine().services.Resolve<IUserDataService>(), key, value);
}

void Player::Shot(const std::filesystem::path& file)
{
    OpenWindow().Screenshot().SavePng(file);
}

OffscreenWindow& Player::OpenWindow()
{
    // Opened on first use and then kept, so a run that draws nothing does without a window.
    if (!m_window)
        m_window = std::make_unique<OffscreenWindow>(GetEngine());
    return *m_window;
}

void Player::Quit()
{
    GetEngine().suspending.Emit();
    // No frame follows to throw what went unhandled during the signal, so it is done here.
    RethrowUnhandled();
}

void Player::RethrowUnhandled()
{
    // The list is emptied before the throw, so the same exception is not reported again by a later
    // frame. Only the first is named.
    if (!m_unhandled.empty())
        throw Error("unhandled exception: {}", std::exchange(m_unhandled, {}).front());
}

} // namespace fc
