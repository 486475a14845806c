/*
 * Shows the style kit's dialog on a layer above a battle scene and keeps it there: closing it
 * calls Exit, and OnHidden enters it again. Its dropdown reads and writes the engine's own
 * language property, so a choice affects the whole running game.
 */
#include "devtools/scenes/KitScene.h"

#include "battle/BattleScene.h"
#include "core/sound/SFXManager.h"
#include "engine/Engine.h"
#include "engine/mvvm/View.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"

namespace fc {
namespace {

class KitDialog : public View {
public:
    explicit KitDialog(Node& node) : View(node)
    {
        // The index in the dropdown is the number of the Language value, so its options must stand
        // in the order of the enum.
        m_dropdown.SetValue(static_cast<int>(m_language.Get()));
        Handle("OnLanguage", [this] { m_language = static_cast<Language>(m_dropdown.Value()); });
        Handle("OnClose", [this] { Exit(); });
        Enter();
    }

private:
    // There is nothing else to see here.
    void OnHidden() override { Enter(); }

    Dropdown& m_dropdown = Find<Dropdown>("language");
    Property<Language>& m_language = GetEngine().localization.language;
};

} // namespace

void BuildKitScene(Node& root)
{
    Engine& engine = root.GetEngine();
    root.Add<SFXManager>();
    BuildBattleScene(root);
    engine.views.Load<KitDialog>("UI/Dev/Kit", engine.canvas.AddLayer("kit"));
}

} // namespace fc
