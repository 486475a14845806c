/*
 * Shows one tile for each kind of bonus and follows the amounts in the level data by binding, so
 * nothing has to push a new number to it. InitSpin or InitTrialSpin chooses which tiles are
 * visible; Show then waits, and DoShow places and sizes the whole strip for the top or the bottom
 * of the screen. A touch on something under a SpinTips component opens the one shared tip panel,
 * which closes by itself.
 */
#include "home/wheel/SpinRewardView.h"

#include "core/widgets/OutlinedText.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "home/wheel/SpinTips.h"

#include <algorithm>

namespace fc {
namespace {

/// The tiles hang from the rail at the top of the screen, and stand on it at the bottom.
struct StripLayout {
    std::string_view marker;
    float railY;
    float valuesY;
    float valuesScale;
};

constexpr StripLayout kTop{"topRoot", 103, 65, 1};
constexpr StripLayout kBottom{"bottomRoot", -120, -40, 0.75f};

constexpr float kTipPopSeconds = 0.25f;
constexpr float kTipSeconds = 3;

/// One colour for every twenty percent.
constexpr int kPercentPerColor = 20;
constexpr std::array<Vec3, 5> kValueColors{
    {{255, 255, 255}, {0, 255, 0}, {0, 0, 255}, {202, 121, 243}, {229, 170, 37}}};

} // namespace

SpinRewardView::SpinRewardView(Node& node) : View(node)
{
    for (const SpinKind& kind : kSpinKinds)
        BindTile(kind);
    Keep(GetEngine().input.fingerDown.Connect([this](TouchFinger& finger) { HandleOnFingerDown(finger); }));
}

void SpinRewardView::BindTile(const SpinKind& kind)
{
    Widget& tile = SpinTrans(kind.type);
    tile.Add<SpinTips>(kind.type);
    Text& value = tile.Find<Text>("value");
    // The outline colour is copied once, at binding, so each recolouring gets the tile's first ink
    // and not the result of an earlier one.
    Bind(m_viewModel.levelData.*kind.bonus, [&tile, &kind, &value, ink = value.outlineColor](int amount) {
        value.SetText(kind.Label(amount));
        if (kind.measure == SpinKind::Measure::Percent)
            SetReadableColor(value, GetSpinItemColor(amount), ink);
        tile.Find("won").SetActive(amount > kind.Base());
    });
}

void SpinRewardView::Show(float delay, bool top)
{
    Animate(m_delayedShow, Tween::Sequence().Wait(delay).Then([this, top] { DoShow(top); }));
}

void SpinRewardView::DoShow(bool top)
{
    const StripLayout& layout = top ? kTop : kBottom;
    const Widget& marker = Find(layout.marker);
    m_spinRoot.anchorMin = m_spinRoot.anchorMax = marker.anchorMin;
    m_spinRoot.position = marker.position;
    m_rail.pivot.x = m_values.pivot.x = marker.pivot.x;
    m_rail.position.y = layout.railY;
    m_values.position.y = layout.valuesY;
    m_values.scale = Vec3(layout.valuesScale);
    m_values.Layout();
    // The rail is not scaled itself, so its width takes the scale of the values: tiles 400 wide at
    // 0.75 need a rail of 300. Size is read after Layout so that it fits the tiles now active.
    m_rail.sizeDelta.x = m_values.Size().x * layout.valuesScale;
    m_spinTipsObj.SetParent(marker.Find("tipsPlace"));

    Appear(Tween::PopIn(m_spinRoot, m_showDuration));
}

void SpinRewardView::Hide()
{
    // The wait is killed, as finishing it would run DoShow; the tip is completed, so that its last
    // step switches the panel off.
    m_delayedShow.Kill();
    m_spinTipsSeq.Complete();
    Disappear(Tween::PopOut(m_spinRoot, m_showDuration));
}

void SpinRewardView::InitSpin(const SpinInitData& data)
{
    for (const SpinKind& kind : kSpinKinds)
        SpinTrans(kind.type).SetActive(std::ranges::count(data.items, kind.type, &SpinItem::type) > 0);
}

void SpinRewardView::InitTrialSpin(const SpinInitData& data)
{
    InitSpin(data);
    // Only switches tiles on, so it has to follow InitSpin, which switches off each kind that is
    // not on the wheel.
    for (const SpinItemType carried : data.oldItems)
        SpinTrans(carried).SetActive(true);
}

Widget& SpinRewardView::SpinTrans(SpinItemType type) const
{
    return m_values.Find(NameOf(type));
}

const Sprite* SpinRewardView::GetSpinSprite(SpinItemType type) const
{
    return SpinTrans(type).Find<Image>("icon").sprite;
}

Color SpinRewardView::GetSpinItemColor(int percent)
{
    // Bands include their upper end: 20 gives 19 / 20 = 0, white, and 21 gives 1, green. Zero
    // gives -1 / 20, which truncates to 0, and anything above 100 stays in the last band.
    const int band = std::clamp<int>((percent - 1) / kPercentPerColor, 0, kValueColors.size() - 1);
    return Color(kValueColors[band] / 255.0f, 1);
}

void SpinRewardView::HandleOnFingerDown(const TouchFinger& finger)
{
    const Widget* touched = IsShown() ? GetEngine().canvas.Raycast(finger.position) : nullptr;
    const SpinTips* tips = touched ? touched->GetInParents<SpinTips>() : nullptr;
    if (!tips)
        return;

    m_spinTipsText.SetText(tips->GetTips());
    m_spinTipsIcon.sprite = GetSpinSprite(tips->type);
    m_spinTipsObj.SetActive(true);
    Animate(m_spinTipsSeq, Tween::PopIn(m_spinTipsObj, kTipPopSeconds)
                               .Wait(kTipSeconds)
                               .Append(Tween::PopOut(m_spinTipsObj, kTipPopSeconds))
                               .Then([this] { m_spinTipsObj.SetActive(false); }));
}

} // namespace fc
