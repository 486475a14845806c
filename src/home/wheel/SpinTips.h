#pragma once

#include "engine/mvvm/WidgetComponent.h"
#include "home/wheel/SpinKind.h"

namespace fc {

/// Marks an icon that explains its kind of bonus when it is touched.
class SpinTips : public WidgetComponent {
public:
    SpinTips(Node& node, SpinItemType kind) : WidgetComponent(node), type(kind) {}

    std::string GetTips() const { return Localize(SpinKind::Of(type).tipKey); }

    SpinItemType type;
};

} // namespace fc
