#pragma once

#include "core/types/ViewTypes.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// A dialog about the arena or one of the bosses: its emblem over a text.
class ChallengeNotice : public Window {
public:
    explicit ChallengeNotice(Node& node);

protected:
    /// Shows the text whose key ends in `kind`. An unknown type leaves what the template has.
    void Present(PVPTipsType type, std::string_view kind) const;
};

} // namespace fc
