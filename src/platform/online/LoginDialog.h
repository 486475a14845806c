#pragma once

#include "core/types/PlatformTypes.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// "UI/Login": the player picks an outside account. The window does not wait for the result.
class LoginDialog : public Window {
public:
    explicit LoginDialog(Node& node);

private:
    /// The template may lack the button.
    void Offer(std::string_view button, bool offered);
    void Login(LoginThirdType type);
};

} // namespace fc
