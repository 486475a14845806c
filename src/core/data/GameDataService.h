#pragma once

#include "core/services/IGameDataService.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace fc {

class Engine;

/// Reads the tables under Json/. A file of the same name in the data folder replaces a statistics table or
/// the level table, unless it is malformed.
class GameDataService final : public IGameDataService {
public:
    /// Whether the effect of that name flies as a projectile: a soldier may shoot only those.
    using IsProjectile = std::function<bool(std::string_view name)>;

    /// Without `isProjectile`, any name is taken.
    explicit GameDataService(const Engine& engine, IsProjectile isProjectile = {});

    void Init() override;
    const SoldierProp* GetSoldierProp(SoldierType type, int level) const override;
    LevelProp& GetLevelProp() override { return m_levelProp; }
    const InternalBuyGoods* GetInternalBuyGoods(InternalPayType type) const override;
    int GetFightSpinCount() const override { return 2; }
    const SignInDataConfig& GetSignInDataConfig() const override { return m_signInDataConfig; }

private:
    const Engine& m_engine;
    const IsProjectile m_isProjectile;
    std::map<SoldierType, std::vector<SoldierProp>> m_propData;
    LevelProp m_levelProp;
    std::vector<InternalBuyGoods> m_internalBuyGoods;
    SignInDataConfig m_signInDataConfig;
};

} // namespace fc
