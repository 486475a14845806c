#pragma once

namespace fc {

class ViewLocator;

/// Makes the game's own behaviours known to the templates.
void RegisterSharedWidgets(ViewLocator& views);

} // namespace fc
