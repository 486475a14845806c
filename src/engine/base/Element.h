#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fc {

class Assets;

/// An element of an authored XML file. It knows where it was written, and so does every error about it.
///
/// Attributes read as bool, int, float, std::string, an enumeration (by name), Vec2 and Vec3 (numbers with
/// blanks between; one number fills all) or Color ("#rrggbb", "#rrggbbaa").
class Element {
public:
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool wasRead = false;
    };

    /// The root element of `xml`; `file` is what errors call it.
    static Element Parse(std::string_view xml, const std::string& file);
    static Element Load(const Assets& assets, const std::string& resource);

    const std::string* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Set(std::string_view name, std::string value);

    template <class T>
    T Get(std::string_view name) const
    {
        const std::string* text = Find(name);
        if (!text)
            Fail("needs the attribute", name);

        T value{};
        if (!Convert(*text, value))
            Fail("has a bad value for", name);
        return value;
    }

    template <class T>
    T Get(std::string_view name, T fallback) const
    {
        return Has(name) ? Get<T>(name) : std::move(fallback);
    }

    /// The first child with that tag; fails when there is none.
    const Element& Child(std::string_view childTag) const;

    /// The blank-separated numbers of an attribute; none when it is absent.
    std::vector<float> Numbers(std::string_view name) const;

    /// The blank-separated values of an attribute that has at least one.
    template <class T>
    std::vector<T> List(std::string_view name) const
    {
        std::vector<T> values;
        for (const std::string& word : Words(name)) {
            if (!Convert(word, values.emplace_back()))
                Fail("has a bad value for", name);
        }
        return values;
    }

    /// The numbers of an attribute two by two; it must have at least two pairs.
    std::vector<Vec2> Points(std::string_view name) const;

    /// Rows of `width` numbers (four at most), with semicolons between the rows: "0 1; 2 3". A colon may
    /// stand for a blank.
    std::vector<Vec4> Rows(std::string_view name, int width) const;

    /// Fails on an attribute that nothing has asked for, which is nearly always a misspelling.
    void RejectUnread() const;

    /// Throws `UI/Shop.xml:12: <Image> has no sprite "coim"`.
    [[noreturn]] void Fail(std::string_view problem, std::string_view name) const;

    std::string tag;
    std::string file;
    int line = 0;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

private:
    std::vector<std::string> Words(std::string_view name) const;

    static bool Convert(const std::string& text, bool& value);
    static bool Convert(const std::string& text, int& value);
    static bool Convert(const std::string& text, float& value);
    static bool Convert(const std::string& text, std::string& value);
    static bool Convert(const std::string& text, Vec2& value);
    static bool Convert(const std::string& text, Vec3& value);
    static bool Convert(const std::string& text, Color& value);

    template <class Enum>
    requires std::is_enum_v<Enum>
    static bool Convert(const std::string& text, Enum& value)
    {
        const auto parsed = ParseEnum<Enum>(text);
        value = parsed.value_or(value);
        return parsed.has_value();
    }
};

} // namespace fc
