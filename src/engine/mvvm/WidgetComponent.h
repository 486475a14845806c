#pragma once

#include "engine/mvvm/InteractionRequest.h"
#include "engine/mvvm/ViewLocator.h"
#include "engine/scene/Component.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fc {

/// The code behind a part of a template. Its widgets exist before it does, so they are reference members:
///
///     Text& m_title = Find<Text>("title");
///     const float m_showDuration = Authored<float>("showDuration");
class WidgetComponent : public Component {
public:
    explicit WidgetComponent(Node& node) : Component(node), m_root(dynamic_cast<Widget&>(node)) {}

    Widget& Root() const { return m_root; }

    template <class T = Widget>
    T& Find(std::string_view name) const
    {
        return m_root.Find<T>(name);
    }

protected:
    /// Puts another component on a named widget.
    template <class T, class... Args>
    T& Attach(std::string_view name, Args&&... args) const
    {
        return Find(name).Add<T>(std::forward<Args>(args)...);
    }

    /// An attribute of the `<Values>` element inside this widget: a duration, a colour, a clip's name.
    template <class T>
    T Authored(std::string_view name) const
    {
        return ValuesWith(name).Get<T>(name);
    }

    /// Answers every control below that says `onClick="handler"` or `onChange="handler"`.
    void Handle(std::string_view handler, const std::function<void()>& action);

    /// Answers the control of that name.
    void OnUse(std::string_view control, std::function<void()> action);

    /// Keeps a text showing a property, through a pattern of `Format`.
    template <class Source>
    void BindText(Text& text, Source& property, std::string pattern = "{0}")
    {
        Bind(property, [&text, pattern](const auto& value) { text.SetText(Format(pattern, value)); });
    }

    /// Calls `relabel` now, and whenever the language changes.
    void BindLanguage(std::function<void()> relabel);

    /// The text of a key in the present language; with arguments, its placeholders are filled.
    std::string Localize(std::string_view key) const;
    template <class... Args>
    std::string Localize(std::string_view key, const Args&... arguments) const
    {
        return Format(Localize(key), arguments...);
    }

    ViewLocator& Views() const;

private:
    const Element& ValuesWith(std::string_view name) const;

    Widget& m_root;
};

} // namespace fc
