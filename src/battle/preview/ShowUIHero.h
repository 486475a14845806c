#pragma once

#include "core/types/SoldierData.h"
#include "engine/scene/Component.h"

namespace fc {

class Camera;
class UIHeroAnim;

/// The 3D preview of a soldier. Any template shows it as the square sprite "preview/hero".
class ShowUIHero : public Component, public SceneSingleton<ShowUIHero> {
public:
    explicit ShowUIHero(Node& node);

    /// Takes the place of the model shown before. `delayPos` holds back its cheer.
    void Show(SoldierType type, int level, float delayPos);
    void Hide();

    /// The type and level on show, if any: for a window that borrows the preview from the one beneath it.
    const std::optional<SoldierData>& Shown() const { return m_shown; }

    /// The camera, with a model of every type below it.
    Node& uiHeroCamera;

protected:
    void Update(float deltaTime) override;

private:
    Camera& m_camera;
    std::vector<UIHeroAnim*> m_uiHeroList;
    std::optional<SoldierData> m_shown;
};

} // namespace fc
