#pragma once

#include "engine/ui/Button.h"

namespace fc {

class Text;

/// One line that the player types into the text "text" after a tap. "caret" blinks behind it, and
/// "placeholder" shows while it is empty.
class InputField : public Button {
public:
    using Button::Button;

    const std::string& GetText() const;
    void SetText(std::string text);

    void Tick(float realSeconds) override;
    void OnBuilt() override;

private:
    void OnClick() override { m_focused = true; }
    void OnKey(const std::string& key);
    void Edit(std::string text);

    Text* m_text = nullptr;
    Widget* m_placeholder = nullptr;
    Widget* m_caret = nullptr;
    bool m_focused = false;
};

} // namespace fc
