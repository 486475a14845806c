/*
 * Binds the top bar's counters to the player's data and passes its buttons on to the view model.
 * It also puts a `ResEffect` on its own node, which plays the reward flights to these counters.
 * The bar slides as a whole, while the soldier count pops in and out by itself.
 */
#include "home/resources/ResourceView.h"

#include "core/services/IUserDataService.h"
#include "core/widgets/AmountText.h"
#include "core/widgets/UIRefInstance.h"
#include "home/rewards/ResEffect.h"

namespace fc {
namespace {

constexpr float kPopSeconds = 0.2f;

} // namespace

ResourceView::ResourceView(Node& node) : View(node)
{
    UserData& userData = m_viewModel.userData;
    // Coins and gems follow the shown purse; rank score and groups follow the user data directly.
    const ShownPurse& purse = Service<IUserDataService>().GetShownPurse();
    BindAmount(*this, Find<Text>("coinNumText"), purse.coin);
    BindAmount(*this, Find<Text>("gemNumText"), purse.gem);
    BindText(Find<Text>("rankNumText"), userData.rankScore);
    BindText(Find<Text>("soldierNumText"), userData.soldierGroupCount);
    Bind(userData.rankScore, [&icon = Find<Image>("rankIcon")](int score) {
        icon.sprite = &UIRefInstance::instance->GetRankIcon(score);
    });

    OnUse("coinAddButton", [this] { m_viewModel.OnCoinAddButton(); });
    OnUse("gemAddButton", [this] { m_viewModel.OnGemAddButton(); });
    OnUse("soldierAddButton", [this] { m_viewModel.OnSoldierAddButton(); });
    Handle("OnMatch", [this] { OnMatch(); });
    node.Add<ResEffect>();
}

void ResourceView::Show(bool show)
{
    if (show == IsShown())
        return;
    if (show)
        Appear(m_top.SlideIn(m_fadeDuration));
    else
        Disappear(m_top.SlideOut(m_fadeDuration));
}

void ResourceView::ShowSoliderRes(bool show)
{
    if (show) {
        // Active and at zero size before the tween starts, so that it grows from nothing.
        m_soldierRes.SetActive(true);
        m_soldierRes.scale = Vec3(0);
    }
    // Hiding waits for the end of the tween, or the shrinking would never be seen.
    Animate(m_soldierResPop, Tween::Scale(m_soldierRes, show ? 1.0f : 0.0f, kPopSeconds).Then([this, show] {
        m_soldierRes.SetActive(show);
    }));
}

void ResourceView::OnMatch() const
{
    MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::MatchView});
}

} // namespace fc
