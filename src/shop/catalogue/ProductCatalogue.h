#pragma once

#include "core/types/ShopTypes.h"

#include <map>
#include <string_view>

namespace fc {

/// Everything that is sold, for money or for gems. The platform service owns one; a failed lookup gives the
/// empty row.
class ProductCatalogue {
public:
    ProductCatalogue();

    InternalPayValue GetInternalPayValue(InternalPayType type) const;
    /// By the whole identifier, as the store reports it.
    InternalPayValue GetInternalPayValue(std::string_view id) const;

private:
    void InitInternalPayValue(InternalPayType type, std::string id, float money, int gold, int gem);

    std::map<InternalPayType, InternalPayValue> m_internalPayValueDic;
};

} // namespace fc
