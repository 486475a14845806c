#pragma once

#include "engine/base/Element.h"

#include <map>

namespace fc {

class Assets;

/// Reads templates by resource path ("UI/Main"), and expands their styles, components and repeats until
/// only widgets and behaviours are left. assets/UI/README.md describes the language.
class TemplateLibrary {
public:
    explicit TemplateLibrary(const Assets& assets) : m_assets(assets) {}

    /// Read once; the result lasts as long as the library.
    const Element& Load(std::string_view path);

    /// The styles and components that a template can use, by name.
    struct Definitions {
        std::map<std::string, Element, std::less<>> styles;
        std::map<std::string, Element, std::less<>> components;
    };

private:
    const Definitions& Kit();

    const Assets& m_assets;
    std::optional<Definitions> m_kit;
    std::map<std::string, Element, std::less<>> m_templates;
};

} // namespace fc
