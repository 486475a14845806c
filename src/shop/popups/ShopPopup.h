#pragma once

#include "core/types/ShopTypes.h"
#include "engine/mvvm/View.h"

namespace fc {

/// A small shop that the main window keeps, and shows over whatever is on the screen.
class ShopPopup : public View {
public:
    explicit ShopPopup(Node& node);

    void Show(bool value);

protected:
    /// Makes a handler of the template ask the store for a product, and close the pop-up.
    void Sell(std::string_view handler, InternalPayType product);

    virtual void OnOpening() {}
    virtual void OnClosing() {}
};

} // namespace fc
