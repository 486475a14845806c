/*
 * Turns XML templates into plain element trees and caches them by path. `Load` parses a file,
 * takes out its own definitions and lets `Expander` rewrite the rest with those and the shared
 * kit. Each element passes its conditions, then its styles, and is then repeated, replaced by a
 * component's content or kept. Results of a replacement are expanded again, so components can be
 * built from others.
 */
#include "engine/ui/TemplateLibrary.h"

#include "engine/base/Assets.h"

#include <algorithm>
#include <cctype>
#include <ranges>

namespace fc {
namespace {

using Definitions = TemplateLibrary::Definitions;
using Values = std::map<std::string, std::string, std::less<>>;

// Stops components and styles that refer to themselves, directly or in a circle.
constexpr int kMaxDepth = 100;

/// Moves the styles and components out of an element's children.
void TakeDefinitions(Element& parent, Definitions& definitions)
{
    // The predicate does the work: it copies a definition into the maps and returns true to have
    // the child erased. A failed `emplace` means that the id is taken, for the kit also by another
    // file.
    std::erase_if(parent.children, [&](const Element& child) {
        if (child.tag != "Style" && child.tag != "Component")
            return false;

        const auto id = child.Get<std::string>("id");
        if (child.tag == "Component" && child.children.size() != 1)
            child.Fail("needs exactly one child in", id);
        if (!(child.tag == "Style" ? definitions.styles : definitions.components).emplace(id, child).second)
            child.Fail("is defined twice:", id);
        return true;
    });
}

/// Replaces each $name or ${name} that has a value. Others are left for a repeat further in.
std::string Substitute(std::string_view text, const Values& values)
{
    const std::size_t dollar = text.find('$');
    if (dollar == text.npos)
        return std::string(text);

    const bool braced = text.substr(dollar + 1).starts_with('{');
    const std::size_t start = dollar + (braced ? 2 : 1);
    std::size_t end = start;
    // A name is made of letters and digits, so `$i_big` refers to `i`.
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
        ++end;

    const auto found = values.find(text.substr(start, end - start));
    // Steps over the closing brace; the limit covers a text that ends without one.
    end = std::min(end + (braced ? 1 : 0), text.size());
    // For an unknown name the text is kept through the end of the reference, otherwise up to the
    // dollar sign.
    std::string result(text.substr(0, found == values.end() ? end : dollar));
    if (found != values.end())
        result += found->second;
    // Only the remainder is searched, so a dollar sign inside an inserted value is not replaced in
    // this pass.
    return result + Substitute(text.substr(end), values);
}

void Substitute(Element& element, const Values& values)
{
    for (Element::Attribute& attribute : element.attributes)
        attribute.value = Substitute(attribute.value, values);
    for (Element& child : element.children)
        Substitute(child, values);
}

/// Whatever goes wrong inside a component is reported where it is used.
void Relocate(Element& element, const Element& use)
{
    element.file = use.file;
    element.line = use.line;
    for (Element& child : element.children)
        Relocate(child, use);
}

bool FillSlot(Element& parent, std::vector<Element>& content)
{
    const auto slot = std::ranges::find(parent.children, "Slot", &Element::tag);
    // A slot directly under the parent comes before deeper ones. `any_of` stops at the first that
    // is filled, which matters because the content is moved out and can be used just once.
    if (slot == parent.children.end())
        return std::ranges::any_of(parent.children, [&](Element& child) { return FillSlot(child, content); });

    parent.children.insert(parent.children.erase(slot), std::make_move_iterator(content.begin()),
                           std::make_move_iterator(content.end()));
    return true;
}

std::optional<std::string> TakeAttribute(Element& element, std::string_view name)
{
    const auto found = std::ranges::find(element.attributes, name, &Element::Attribute::name);
    if (found == element.attributes.end())
        return std::nullopt;

    std::string value = std::move(found->value);
    element.attributes.erase(found);
    return value;
}

// Holds references to both sets of definitions, which must outlive it.
class Expander {
public:
    Expander(const Definitions& local, const Definitions& kit) : m_local(local), m_kit(kit) {}

    /// Appends what the element stands for: nothing, itself, or several copies of its children.
    void Expand(Element element, std::vector<Element>& siblings, int depth = 0) const
    {
        if (depth > kMaxDepth)
            element.Fail("never stops expanding:", element.tag);
        // A missing condition keeps the element. An `if` that is present but empty drops it, as
        // does an `unless` with a value, so a parameter substituted into either one can switch
        // parts on and off.
        if (TakeAttribute(element, "if") == "" || !TakeAttribute(element, "unless").value_or("").empty())
            return;

        // An empty attribute counts as not given and must go before the styles are applied, or it
        // would block theirs.
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.value.empty(); });
        // Comes before the repeat and the component, so a style can also supply a count or a
        // parameter.
        ApplyStyles(element, depth);
        if (element.tag == "Repeat")
            return Repeat(element, siblings, depth);
        if (const Element* component = Look(&Definitions::components, element.tag))
            return Expand(Instance(*component, std::move(element)), siblings, depth + 1);

        // The children are taken out first because their expansions are appended to the same
        // vector.
        for (Element& child : std::exchange(element.children, {}))
            Expand(std::move(child), element.children, depth + 1);
        // Expansion itself reads attributes; clearing the marks leaves them to tell what is read
        // afterwards.
        for (const Element::Attribute& attribute : element.attributes)
            attribute.wasRead = false;
        siblings.push_back(std::move(element));
    }

private:
    const Element* Look(decltype(&Definitions::styles) kind, std::string_view id) const
    {
        // The template's own definitions come first and hide those of the kit with the same id.
        for (const Definitions* definitions : {&m_local, &m_kit}) {
            if (const auto found = (definitions->*kind).find(id); found != (definitions->*kind).end())
                return &found->second;
        }
        return nullptr;
    }

    // The element's own attributes win, then those of its last style.
    void ApplyStyles(Element& element, int depth) const
    {
        const std::string ids = TakeAttribute(element, "style").value_or("");
        std::vector<Element> styles;
        for (const auto part : ids | std::views::split(' ')) {
            const std::string id(part.begin(), part.end());
            const Element* style = Look(&Definitions::styles, id);
            // Two spaces in a row give an empty id, which is passed over.
            if (!id.empty() && (!style || depth > kMaxDepth))
                element.Fail("has no style", id);
            // The copy receives the attributes of its own styles first, so they are passed on with
            // it.
            if (style)
                ApplyStyles(styles.emplace_back(*style), depth + 1);
        }
        // Going backwards and setting only what is absent lets the last style win: with `a b`, a
        // colour in both comes from `b`.
        for (const Element& style : styles | std::views::reverse) {
            for (const Element::Attribute& attribute : style.attributes) {
                if (attribute.name != "id" && !element.Has(attribute.name))
                    element.Set(attribute.name, attribute.value);
            }
        }
    }

    void Repeat(const Element& repeat, std::vector<Element>& siblings, int depth) const
    {
        const int first = repeat.Get("from", 0);
        for (int i = first; i < first + repeat.Get<int>("count"); ++i) {
            // Copied for each turn, since substitution overwrites the references. From 2 with a
            // count of 3, `i` is 2, 3 and 4.
            for (Element child : repeat.children) {
                Substitute(child, {{"i", std::to_string(i)}});
                Expand(std::move(child), siblings, depth + 1);
            }
        }
    }

    // Attributes of the use that are not parameters go to the component's root.
    static Element Instance(const Element& component, Element use)
    {
        Values values;
        // A parameter is removed from the use as it is read, so the loop further down does not
        // also put it on the root. If the use lacks it, the component's value is the default.
        for (const Element::Attribute& parameter : component.attributes)
            values[parameter.name] = TakeAttribute(use, parameter.name).value_or(parameter.value);

        Element root = component.children.front();
        // Done before the slot is filled, like the relocation: the content handed in keeps its own
        // references and its own place in the file.
        Substitute(root, values);
        Relocate(root, use);
        for (Element::Attribute& attribute : use.attributes)
            root.Set(attribute.name, std::move(attribute.value));

        // Authored values describe the component as a whole, wherever its slot is.
        const auto content = std::ranges::stable_partition(
            use.children, [](const Element& child) { return child.tag == "Values"; });
        std::vector<Element> slotted(std::make_move_iterator(content.begin()),
                                     std::make_move_iterator(content.end()));
        use.children.erase(content.begin(), content.end());
        // A component without a slot takes the content after its root's own children.
        if (!FillSlot(root, slotted))
            std::ranges::move(slotted, std::back_inserter(root.children));
        std::ranges::move(use.children, std::back_inserter(root.children));
        return root;
    }

    const Definitions& m_local;
    const Definitions& m_kit;
};

} // namespace

const Element& TemplateLibrary::Load(std::string_view path)
{
    if (const auto known = m_templates.find(path); known != m_templates.end())
        return known->second;

    const std::string file = std::string(path) + ".xml";
    Element root = Element::Parse(m_assets.Read(file), file);
    Definitions local;
    TakeDefinitions(root, local);

    std::vector<Element> expanded;
    Expander(local, Kit()).Expand(root, expanded);
    // A condition on the root can leave nothing, and a repeat or a component can leave several
    // elements.
    if (expanded.size() != 1)
        root.Fail("must be exactly one widget:", path);
    // Map entries stay where they are when others are added, so references from earlier loads
    // remain valid.
    return m_templates.emplace(path, std::move(expanded.front())).first->second;
}

const Definitions& TemplateLibrary::Kit()
{
    if (m_kit)
        return *m_kit;

    Definitions kit;
    for (const std::string& file : m_assets.List("UI/Kit", ".xml")) {
        Element root = Element::Parse(m_assets.Read(file), file);
        // Only the definitions are kept; anything else in a kit file is dropped with `root`.
        TakeDefinitions(root, kit);
    }
    return m_kit.emplace(std::move(kit));
}

} // namespace fc
