#pragma once

#include "app/Game.h"

namespace fc {

class IUserDataService;
class OffscreenWindow;

/// Plays the real game as a person would, by touches and keys, on a virtual clock. Whatever cannot be done
/// throws an `Error` that says why, and so does an exception that reaches the game's frame loop.
///
/// A place is the name of a widget, "parent/child", "name:2" (the third of that name, in drawing order) or
/// "cell:12".
class Player {
public:
    static constexpr double kFrame = 1.0 / 30;

    /// Starts the game and runs its first frame. Destroying the player is a crash; see `Quit`.
    explicit Player(GameOptions options, IVec2 screenSize = {540, 960});
    ~Player();

    Game& GetGame() { return m_game; }
    Engine& GetEngine() { return m_game.GetEngine(); }

    void Step(int frames = 1);
    /// The disk keeps up with the frames: what a frame hands to the disk lands before the next one. A player
    /// that times the game turns this off.
    bool diskKeepsUp = true;
    void Wait(double seconds);

    /// Until the game state has that name, or the view of that path takes touches.
    void Until(const std::string& what);
    void Until(const std::function<bool()>& condition, std::string_view description, double seconds = 300);

    /// Waits until the place takes touches, scrolling to it if need be, and gives its point.
    Vec2 Reach(const std::string& place);

    /// The point of a place that takes touches now. For one that does not, its list begins to scroll.
    std::optional<Vec2> TouchablePoint(const std::string& place);

    /// Where a visible place is now, whether or not it takes touches.
    std::optional<Vec2> Locate(const std::string& place);

    void Tap(const std::string& place) { Tap(Reach(place)); }
    void Tap(Vec2 point);
    void Drag(const std::string& from, const std::string& to);
    void Key(const std::string& name);

    /// Gets to the start screen from wherever the game is, by Escape and touches, and stays until nothing has
    /// covered it for a while. The usual while is longer than it takes any reward to fly or any window to
    /// open.
    void Home(double quietSeconds = 5);

    /// The parts of a drag. `Press` holds long enough to lift a card.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Lift();

    /// The visible widgets that a place names, topmost first.
    std::vector<Widget*> Widgets(const std::string& place);
    /// The topmost of them, which must be there.
    template <class T = Widget>
    T& Find(const std::string& place)
    {
        return dynamic_cast<T&>(Topmost(place));
    }
    bool IsVisible(const std::string& place) { return !Widgets(place).empty(); }
    bool IsOpen(const std::string& viewPath);
    std::string TextOf(const std::string& place);

    /// The live save by store key, in the store's text form; "state" is the game state, and "heapBytes"
    /// what the process has allocated and not freed.
    std::string Get(const std::string& key);
    int GetInt(const std::string& key) { return std::stoi(Get(key)); }
    void Set(const std::string& key, const std::string& value);

    void Shot(const std::filesystem::path& file);

    /// What closing the window does.
    void Quit();

    /// For whoever wants to draw or time every frame.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    bool IsHome();
    void TakeAWayOut();
    Widget& Topmost(const std::string& place);
    void ScrollTowards(const Widget& widget);
    OffscreenWindow& OpenWindow();
    void RethrowUnhandled();

    std::vector<std::string> m_unhandled;
    Subscription m_logListener;
    Game m_game;
    std::unique_ptr<OffscreenWindow> m_window;
    Vec2 m_finger{0};
};

} // namespace fc
