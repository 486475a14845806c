#pragma once

#include "engine/mvvm/View.h"

namespace fc {

/// Stops the game from the moment it has arrived until it is closed.
class PausePopUp : public View {
public:
    using View::View;

    void Open();
    void Close();

private:
    void OnDestroy() override;
};

} // namespace fc
