#pragma once

namespace fc {

class Widget;

class BattleInfoView;
class BattleView;
class GeneralTipsView;
class MatchOKView;
class ResourceView;
class StartupView;

/// The views that are built once, as children of the main window, and then only shown and hidden. Each is
/// drawn over the ones before it.
struct ResidentViews {
    explicit ResidentViews(Widget& mainWindow);

    StartupView& startupView;
    BattleView& battleView;
    BattleInfoView& battleInfoView;
    ResourceView& resourceView;
    MatchOKView& matchOKView;
    GeneralTipsView& generalTipsView;
};

} // namespace fc
