/*
 * Fills a scroll view with one button for each label and passes each click on as a single signal
 * with index and label. Callers give pixels, which UnitsPerPixel turns into the units of the
 * scene.
 */
#include "devtools/scenes/ScroolTest.h"

#include "engine/Engine.h"

namespace fc {

ScroolTest::ScroolTest(Node& node) : WidgetComponent(node)
{
    if (!Instance)
        Instance = this;
}

std::vector<Button*> ScroolTest::InitScrollview(const std::vector<std::string>& labels, Vec2 position,
                                                Vec2 size, Vec2 cellSize)
{
    Root().SetSize(size * UnitsPerPixel());
    Root().SetWorldPosition(Vec3(position * UnitsPerPixel(), 0));
    m_content.cellSize = cellSize * UnitsPerPixel();

    std::vector<Button*> buttons;
    for (int index = 0; index < std::ssize(labels); ++index)
        buttons.push_back(&CreatItem(index, labels[index]));
    return buttons;
}

Button& ScroolTest::CreatItem(int index, const std::string& label)
{
    Button& button = Views().Instantiate(Authored<std::string>("item"), m_content).Find<Button>("button");
    Text& text = button.Find<Text>("label");
    text.format.size = Authored<float>("fontPixels") * UnitsPerPixel();
    text.SetText(label);
    // The label is copied into the handler, since the caller's list need not outlive
    // InitScrollview.
    Keep(button.used.Connect([this, index, label] { ButtonBeClickEvent.Emit(index, label); }));
    return button;
}

float ScroolTest::UnitsPerPixel() const
{
    // With 100 pixels to a unit this is 0.01, so a cell 250 pixels wide becomes 2.5 units.
    return 1 / GetEngine().screen.PixelsPerUnit();
}

} // namespace fc
