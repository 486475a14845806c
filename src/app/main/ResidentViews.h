#pragma once

namespace fc {

class Widget;

class BattleInfoView;
class BattleView;
class GeneralTipsView;
class MatchOKView;

/// The views that are built once, as children of the main window, and then only shown and hidden. Each is
/// drawn over the ones before it.
struct ResidentViews {
    explicit ResidentViews(Widget& mainWindow);

    BattleView& battleView;
    BattleInfoView& battleInfoView;
    MatchOKView& matchOKView;
    GeneralTipsView& generalTipsView;
};

} // namespace fc
