#pragma once

#include "engine/ui/Button.h"

namespace fc {

class Text;

/// Shows one of several options in its text "label". A tap opens the template `list` over everything, with
/// one `option` (a button with a "label") for each in its "options".
class Dropdown : public Button {
public:
    using Button::Button;

    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_value; }
    void SetValue(int index);

    void Configure(const Element& element) override;
    void OnBuilt() override;

private:
    void OnClick() override;
    void Choose(int index);

    Text* m_label = nullptr;
    std::string m_listTemplate;
    std::string m_optionTemplate;
    std::vector<std::string> m_options;
    int m_value = 0;
};

} // namespace fc
