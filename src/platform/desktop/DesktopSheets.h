#pragma once

#include "core/types/ShopTypes.h"
#include "engine/mvvm/View.h"

namespace fc {

/// What a phone would lay over the game. A sheet runs in real time, and is gone when it gives its outcome.
class DesktopSheet : public View {
protected:
    explicit DesktopSheet(Node& node) : View(node) { Enter(); }

    template <class Handler, class Outcome>
    void CloseWith(const Handler& onClosed, const Outcome& outcome)
    {
        Root().Destroy();
        onClosed(outcome);
    }
};

/// A countdown in place of a rewarded video.
class VideoSheet : public DesktopSheet {
public:
    VideoSheet(Node& node, std::function<void(bool watched)> onClosed);

private:
    Routine Play(std::function<void(bool)> onClosed);
};

class StoreSheet : public DesktopSheet {
public:
    StoreSheet(Node& node, const InternalPayValue& product, std::function<void(bool bought)> onClosed);

private:
    std::string NameOfProduct(const InternalPayValue& product) const;
};

class LoginSheet : public DesktopSheet {
public:
    /// The name is empty when the player cancels, and only then.
    LoginSheet(Node& node, std::function<void(const std::string& displayName)> onClosed);

private:
    std::string DisplayName() const;
};

} // namespace fc
