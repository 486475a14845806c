#pragma once

#include "core/services/IGameDataService.h"
#include "core/types/SoldierData.h"
#include "engine/mvvm/Window.h"

namespace fc {

struct ElementLore;
struct SoldierHeroSkill;

/// The statistics of a soldier type at any level and, for a hero, its element and its two skills.
class SoldierDetail : public Window {
public:
    explicit SoldierDetail(Node& node);

    void InitSoldier(SoldierType type, int level);

private:
    enum class Explained { Ultimate, FirstSkill, Nothing };

    void OnDismiss() override;

    void FlushData();
    void ShowFigure(const SoldierProp& prop);
    void ShowStatistics(const SoldierProp& prop);
    void SetColorAndSkillExplanation(const SoldierHeroSkill& hero, const ElementLore& lore);
    void SetExplaination(const ElementLore& lore, const SoldierProp& prop);

    void StepLevel(int step);

    /// True shows the statistics, false the chart of the elements.
    void OnAttributeClick(bool isTrue);
    void OnSkillExplainClick(Explained explained);

    void SetText(std::string_view widget, std::string text) const;

    IGameDataService& m_gameDataService = Service<IGameDataService>();
    SoldierType m_type = SoldierType::None;
    int m_level = 1;
    bool m_isSkill = false;
    std::optional<int> m_shownSkin;

    /// What the preview was showing for the screen beneath, which gets it back.
    const std::optional<SoldierData> m_previewBefore;
};

} // namespace fc
