#pragma once

#include "battle/models/SoldierModel.h"
#include "engine/base/Assets.h"
#include "engine/base/Element.h"

#include <map>

namespace fc {

/// The paints, parts and motions that all models share, and the reader of model files.
/// assets/models/README.md describes the format.
class ModelKit {
public:
    explicit ModelKit(const Assets& assets);

    /// Reads "models/<name>.xml".
    SoldierModel Read(std::string_view name) const;

    /// The <Paint>, <Part> or <Motion> of that name; fails at `user` when there is none.
    const Element& Find(const std::string& tag, const std::string& name, const Element& user) const;

private:
    const Assets& m_assets;
    std::map<std::pair<std::string, std::string>, Element> m_definitions;
};

} // namespace fc
