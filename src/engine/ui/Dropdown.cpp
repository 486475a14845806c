/*
 * Shows the chosen option in a label and, on a click, builds a list of option buttons in the
 * overlay. Opening the list emits no `used`; that comes from Choose, once an option is picked.
 */
#include "engine/ui/Dropdown.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace fc {

void Dropdown::Configure(const Element& element)
{
    Button::Configure(element);
    m_listTemplate = element.Get<std::string>("list");
    m_optionTemplate = element.Get<std::string>("option");

    const auto options = element.Get<std::string>("options", "");
    for (const auto option : options | std::views::split('|'))
        m_options.emplace_back(option.begin(), option.end());
}

void Dropdown::OnBuilt()
{
    Button::OnBuilt();
    m_label = &Find<Text>("label");
    SetValue(0);
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    m_options = std::move(options);
    // The index is kept where it still fits the new options.
    SetValue(m_value);
}

void Dropdown::SetValue(int index)
{
    // With three options, 5 becomes 2 and -1 becomes 0. Without options the upper bound is -1, and
    // the outer max brings the value back to 0.
    m_value = std::max(std::min(index, static_cast<int>(m_options.size()) - 1), 0);
    m_label->SetText(m_options.empty() ? "" : m_options[m_value]);
}

void Dropdown::OnClick()
{
    Engine& engine = GetEngine();
    Widget& list = engine.views.Instantiate(m_listTemplate, engine.canvas.Overlay());
    for (const auto* way : {"cancel", "close"})
        list.Keep(list.Find<Button>(way).used.Connect([&list] { list.Destroy(); }));

    for (int i = 0; i < std::ssize(m_options); ++i) {
        auto& option =
            dynamic_cast<Button&>(engine.views.Instantiate(m_optionTemplate, list.Find("options")));
        option.name = fmt::format("option{}", i);
        option.Find<Text>("label").SetText(m_options[i]);
        // The list lives in the overlay, which outlasts a scene, so the dropdown may be gone by
        // the time an option is clicked; hence the Ref and the check.
        list.Keep(option.used.Connect([&list, i, dropdown = Ref<Dropdown>(this)] {
            list.Destroy();
            if (dropdown)
                dropdown->Choose(i);
        }));
    }
}

void Dropdown::Choose(int index)
{
    SetValue(index);
    used.Emit();
}

} // namespace fc
