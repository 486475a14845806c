/*
 * Turns XML text into a tree of Elements that holds its own copies and outlives the parser, then
 * converts attribute text to typed values on request. Attribute reads pass through Find, which
 * marks what was asked for; RejectUnread relies on those marks and so belongs after the last read.
 * The parsing helpers only return false on bad text, and the readers that call them turn that into
 * Fail, which throws with file, line and tag.
 */
#include "engine/base/Element.h"

#include "engine/base/Assets.h"
#include "engine/base/Error.h"
#include "engine/base/Parse.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace fc {
namespace {

/// Counts lines while the parser's nodes are visited in the order of the file.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : m_text(text) {}

    int LineAt(std::ptrdiff_t offset)
    {
        for (; m_offset < std::min(offset, std::ssize(m_text)); ++m_offset)
            m_line += m_text[m_offset] == '\n';
        return m_line;
    }

private:
    std::string_view m_text;
    std::ptrdiff_t m_offset = 0;
    int m_line = 1;
};

Element ToElement(const pugi::xml_node& node, const std::string& file, LineCounter& lines)
{
    // The line must be taken before the children are visited, since they lie further on.
    Element element{node.name(), file, lines.LineAt(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    // Text and comments between the elements are dropped.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(ToElement(child, file, lines));
    }
    return element;
}

// Leaves `value` as it was when parsing failed.
template <class T>
bool Store(std::optional<T> parsed, T& value)
{
    value = parsed.value_or(value);
    return parsed.has_value();
}

// Blank text succeeds with no numbers, so callers that need some must check the count.
bool ParseNumbers(std::string_view text, std::vector<float>& numbers)
{
    constexpr std::string_view kBlanks = " \t\n";
    for (std::size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
        // At the last word `end` is npos: substr stops at the end of the text, and the next search
        // returns npos, which ends the loop.
        const std::size_t end = text.find_first_of(kBlanks, start);
        if (!Store(ParseNumber<float>(text.substr(start, end - start)), numbers.emplace_back()))
            return false;
        start = text.find_first_not_of(kBlanks, end);
    }
    return true;
}

// For a Vec3, "2" gives 2 2 2 and "1 2 3" fills each place, while "1 2" fails and leaves `value`
// alone.
template <class Vector>
bool ParseVector(std::string_view text, Vector& value)
{
    std::vector<float> numbers;
    if (!ParseNumbers(text, numbers) || (numbers.size() != 1 && std::ssize(numbers) != Vector::length()))
        return false;

    for (int i = 0; i < Vector::length(); ++i)
        value[i] = numbers[numbers.size() == 1 ? 0 : i];
    return true;
}

} // namespace

Element Element::Parse(std::string_view xml, const std::string& file)
{
    pugi::xml_document document;
    LineCounter lines(xml);
    // The parser works on its own copy, so `xml` stays intact for counting lines.
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw Error("{}:{}: {}", file, lines.LineAt(result.offset), result.description());
    return ToElement(document.document_element(), file, lines);
}

Element Element::Load(const Assets& assets, const std::string& resource)
{
    return Parse(assets.Read(resource), resource);
}

const std::string* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return nullptr;

    // Has comes through here too, so merely testing for an attribute counts as reading it.
    found->wasRead = true;
    return &found->value;
}

// A new attribute starts unread and RejectUnread will fail on it until it is asked for; a replaced
// one keeps its mark.
void Element::Set(std::string_view name, std::string value)
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back({std::string(name), std::move(value)});
    else
        found->value = std::move(value);
}

std::vector<float> Element::Numbers(std::string_view name) const
{
    std::vector<float> numbers;
    if (const std::string* text = Find(name); text && !ParseNumbers(*text, numbers))
        Fail("has a bad value for", name);
    return numbers;
}

std::vector<Vec2> Element::Points(std::string_view name) const
{
    const std::vector<float> numbers = Numbers(name);
    // An absent attribute gives no numbers and so fails here too.
    if (numbers.size() < 4 || numbers.size() % 2 != 0)
        Fail("needs pairs of numbers for", name);

    std::vector<Vec2> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

std::vector<Vec4> Element::Rows(std::string_view name, int width) const
{
    std::vector<Vec4> rows;
    // An absent attribute fails, but an empty one gives no rows.
    std::istringstream text(Get<std::string>(name));
    for (std::string row; std::getline(text, row, ';');) {
        std::ranges::replace(row, ':', ' ');
        std::vector<float> numbers;
        // With width 2, "0:1; 2 3" gives two rows. A semicolon at the very end adds none, but an
        // empty row between two others has no numbers and fails.
        if (!ParseNumbers(row, numbers) || std::ssize(numbers) != width)
            Fail("has a bad value for", name);
        // Places beyond `width` become 0.
        numbers.resize(4);
        rows.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
    return rows;
}

std::vector<std::string> Element::Words(std::string_view name) const
{
    std::istringstream text(Get<std::string>(name));
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    if (words.empty())
        Fail("has a bad value for", name);
    return words;
}

// The result refers into `children`, so it is good only while that vector is unchanged.
const Element& Element::Child(std::string_view childTag) const
{
    const auto found = std::ranges::find(children, childTag, &Element::tag);
    if (found == children.end())
        Fail("needs the element", childTag);
    return *found;
}

// Looks at this element alone; its children need their own call.
void Element::RejectUnread() const
{
    for (const Attribute& attribute : attributes) {
        if (!attribute.wasRead)
            Fail("has no attribute", attribute.name);
    }
}

void Element::Fail(std::string_view problem, std::string_view name) const
{
    throw Error("{}:{}: <{}> {} \"{}\"", file, line, tag, problem, name);
}

bool Element::Convert(const std::string& text, bool& value)
{
    value = text == "true";
    // Only these two exact words pass: "True" and "1" are bad values.
    return value || text == "false";
}

bool Element::Convert(const std::string& text, int& value)
{
    return Store(ParseNumber<int>(text), value);
}

bool Element::Convert(const std::string& text, float& value)
{
    return Store(ParseNumber<float>(text), value);
}

bool Element::Convert(const std::string& text, std::string& value)
{
    value = text;
    return true;
}

bool Element::Convert(const std::string& text, Vec2& value)
{
    return ParseVector(text, value);
}

bool Element::Convert(const std::string& text, Vec3& value)
{
    return ParseVector(text, value);
}

bool Element::Convert(const std::string& text, Color& value)
{
    return Store(ParseHexColor(text), value);
}

} // namespace fc
