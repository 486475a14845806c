/*
 * Lists the tiers of the pass, sells the pass and plays the effects of a claim. A row's button
 * leads to the view model, which makes the claim and raises BuyRequest; OnBuyRequest then redraws
 * the rows and dims the screen. InitState fills the list, while CheckPassState looks for a change
 * of ownership at every fixed update.
 */
#include "home/pass/PassCheckWindow.h"

#include "core/messages/PlatformMessages.h"
#include "core/services/IUserDataService.h"
#include "core/widgets/AmountText.h"
#include "engine/Engine.h"
#include "home/pass/PassItem.h"

namespace fc {
namespace {

constexpr int kTiersInSight = 29;
constexpr float kDimAlpha = 0.75f;

} // namespace

PassCheckWindow::PassCheckWindow(Node& node)
    : Window(node), m_viewModel(m_userDataService, Service<ILevelService>(), GetEngine().random)
{
    Handle("OnClose", [this] { Dismiss(); });
    Handle("OnBuyPassCheck", [this] {
        // This only asks for the purchase. Its success is noticed when CheckPassState next reads
        // the ownership.
        MessageHub::Publish(InternalPayMessage{{this}, InternalPayType::passCheck});
    });
    Keep(m_viewModel.BuyRequest.Observe([this](GetPassItemData claim) { OnBuyRequest(claim); }));

    const ShownPurse& purse = Service<IUserDataService>().GetShownPurse();
    BindAmount(*this, Find<Text>("coinNumText"), purse.coin);
    BindAmount(*this, Find<Text>("gemNumText"), purse.gem);
    BindText(Find<Text>("soldierNumText"), m_viewModel.userData.soldierGroupCount);
    Find<Text>("passPriceText")
        .SetText(m_thirdPartSDKService.GetInternalPayValue(InternalPayType::passCheck).moneyString);

    // Set before CheckPassState, which refreshes the list straight away for an owner of the pass.
    m_passRoot.SetCells([this](Widget& parent) -> Widget& { return MakeRow(parent); },
                        [this](Widget& row, int index) { ShowRow(row, index); });
    CheckPassState();
}

void PassCheckWindow::InitState()
{
    // A claimed level of 30 covers tiers 0 to 2, so the list starts at tier 3. From tier 80 on
    // only 20 rows remain, and at 100 there are none and "complete" is shown.
    m_firstTier =
        std::clamp(m_userDataService.GetPassCheckLevel() / PassTiers::kLevelsApart, 0, PassTiers::kCount);
    m_passRoot.Refill(std::min(kTiersInSight, PassTiers::kCount - m_firstTier));
    Find("complete").SetActive(m_firstTier == PassTiers::kCount);
}

Widget& PassCheckWindow::MakeRow(Widget& parent)
{
    return Views()
        .Load<PassItem>("UI/PassItem", parent, [this](int tier) { m_viewModel.OnBuyClick(tier); })
        .Root();
}

void PassCheckWindow::ShowRow(Widget& row, int index) const
{
    PassItem& item = *row.Get<PassItem>();
    // InitContent goes first, because InitState works from the tier it stores.
    item.InitContent(m_firstTier + index, m_ownsPass);
    item.InitState(m_userDataService.GetLevel(), m_userDataService.GetPassCheckLevel());
}

void PassCheckWindow::CheckPassState()
{
    const bool ownsPass = m_userDataService.GetPassCheckVIP();
    m_buyPassCheck.SetActive(!ownsPass && m_thirdPartSDKService.HaveInternalPay());
    m_ownedTag.SetActive(ownsPass);
    // Redraws the locks only when the ownership has changed, not at each update.
    if (std::exchange(m_ownsPass, ownsPass) != ownsPass)
        m_passRoot.Refresh();
}

void PassCheckWindow::OnBuyRequest(GetPassItemData claim)
{
    // The claimed level is already stored by now, so the refresh ticks this tier off and opens the
    // next.
    m_passRoot.Refresh();
    DimBehindRewards();
    if (claim.haveDoubleCoin)
        ShowDoubleCoinCard();
}

void PassCheckWindow::DimBehindRewards()
{
    m_resBG.SetActive(true);
    // Fades in for 0.25 seconds, holds for 1.5 and fades out for 0.1. The double coin card takes
    // 1.5 seconds in all, so it is gone before the backdrop starts to fade.
    Animate(
        m_dimming,
        Tween::Fade(m_resBG, kDimAlpha, 0.25f).Wait(1.5f).Append(Tween::Fade(m_resBG, 0, 0.1f)).Then([this] {
            m_resBG.SetActive(false);
        }));
}

void PassCheckWindow::ShowDoubleCoinCard()
{
    m_doubleCoinIcon.SetActive(true);
    Animate(m_cardShow, Tween::PopIn(m_doubleCoinIcon, 0.25f)
                            .Wait(1)
                            .Append(Tween::PopOut(m_doubleCoinIcon, 0.25f))
                            .Then([this] { m_doubleCoinIcon.SetActive(false); }));
}

} // namespace fc
