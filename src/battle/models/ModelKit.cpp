/*
 * Loads the shared definitions once, on construction, and files them by tag and name. Read passes
 * the kit itself to the model reader, which calls back into Find whenever a model names something
 * shared.
 */
#include "battle/models/ModelKit.h"

#include "battle/models/ModelReader.h"

#include <fmt/format.h>

namespace fc {

ModelKit::ModelKit(const Assets& assets) : m_assets(assets)
{
    for (const std::string& file : assets.List("models/kit", ".xml")) {
        const Element root = Element::Load(assets, file);
        for (const Element& definition : root.children) {
            const auto name = definition.Get<std::string>("name");
            // The tag is part of the key, so a paint and a part may have the same name, even
            // across files; two paints may not.
            if (!m_definitions.emplace(std::pair(definition.tag, name), definition).second)
                definition.Fail("is not the first to be named", name);
        }
    }
}

SoldierModel ModelKit::Read(std::string_view name) const
{
    return ReadModel(Element::Load(m_assets, fmt::format("models/{}.xml", name)), *this);
}

const Element& ModelKit::Find(const std::string& tag, const std::string& name, const Element& user) const
{
    const auto found = m_definitions.find({tag, name});
    if (found == m_definitions.end())
        user.Fail("uses the unknown " + tag, name);
    return found->second;
}

} // namespace fc
