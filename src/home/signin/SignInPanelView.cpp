/*
 * Draws the sign-in panel and turns its buttons into calls on the view model, which makes the
 * decisions. Show fixes the moment of judgement first, then RefreshPanel fills the cells and picks
 * the buttons, and only then is the panel entered. A day is its cell's position among the item
 * box's children, so the cells must stand in the order of the awards.
 */
#include "home/signin/SignInPanelView.h"

#include "engine/ui/ParticleEmitter.h"

namespace fc {

SignInPanelView::SignInPanelView(Node& node) : View(node)
{
    Handle("Quit", [this] { Show(false); });
    OnUse("getBtn", [this] { m_viewModel.OnGet(); });
    OnUse("noBtn", [this] { m_viewModel.OnNoBtn(); });
    OnUse("advertisingToggle", [this] { m_viewModel.OnToggle(m_advertisingToggle.IsOn()); });

    int day = 0;
    // The index is captured by value, so the third cell keeps 2 after the counter has moved on.
    for (const Widget* cell : m_itemBox.ChildWidgets())
        OnUse(cell->name, [this, index = day++] { m_viewModel.OnItem(index); });
}

void SignInPanelView::Show(bool isShow)
{
    if (!isShow || !m_viewModel.DetectionTimeLegality())
        return Exit();

    m_viewModel.GetSaveTime();
    RefreshPanel();
    Enter();
}

void SignInPanelView::RefreshPanel()
{
    const SignInDataConfig& config = m_viewModel.GetSignInDataConfig();
    m_advertisingToggle.SetOn(m_viewModel.GetToggleType());
    InitialItem(config);

    // The list must reach the selected day, since at() throws past its end.
    const int multiple = config.list.at(m_viewModel.GetSelectIndex()).multiple;
    Find<Text>("advertisingToggleLabel").SetText(Localize("SignIn.AdvertisingTip", multiple));

    const bool newDay = m_viewModel.IsPassDaySignin();
    Find("noBtn").SetActive(!newDay);
    Find("getBtn").SetActive(newDay);
    // The same threshold as in OnGet: a multiple of 2 offers the video, a multiple of 1 is claimed
    // directly.
    m_advertisingToggle.SetActive(newDay && multiple > 1);
}

void SignInPanelView::InitialItem(const SignInDataConfig& config)
{
    int day = 0;
    for (const Widget* cell : m_itemBox.ChildWidgets()) {
        if (day < std::ssize(config.list))
            ItemShowData(*cell, config.list[day]);
        cell->Find<Text>("DayText").SetText(Localize("SignIn.Day", day + 1));

        const SigninItemType type = m_viewModel.GetItemType(day++);
        cell->Find("Select").SetActive(type == SigninItemType::Select);
        cell->Find("BiasLight").SetActive(type == SigninItemType::Select);
        ShowClaimed(cell->Find("Mask"), type == SigninItemType::PastDue);
    }
}

void SignInPanelView::ItemShowData(const Widget& cell, const SignInData& data) const
{
    cell.Find<Image>("Icon").SetSprite(data.icon);
    cell.Find("NameBox").Find<Text>("Text").SetKey(data.NameKey);
    cell.Find<Text>("NumberText").SetText(Format("X{0:D}", data.number));
}

void SignInPanelView::ShowClaimed(Widget& mask, bool claimed)
{
    // Must be read before the mask is switched on. As Show refreshes before it enters, older
    // claims come up without a stamp, and only one made while the panel is open gets it.
    const bool justNow = claimed && !mask.IsActive() && IsShown();
    mask.SetActive(claimed);
    if (!justNow)
        return;

    Widget& stamp = mask.Find("stamp");
    stamp.scale = Vec3(Authored<float>("stampScale"));
    Animate(Tween::Scale(stamp, 1, Authored<float>("stampDuration")).With(Ease::OutBack));
    mask.Find<ParticleEmitter>("stampVFX").Play();
}

} // namespace fc
