/*
 * Loads the top scores and the player's own score from the online client, as two separate requests
 * that may answer in either order. `InitPos` first hides the list and the own row. Each answer
 * then reveals its part: `LoadRankOver` fills the rows, `ShowOwnScore` the player's row. Whatever
 * happens after a wait or a request checks first whether the window has been dismissed.
 */
#include "home/rank/RankWindow.h"

#include "engine/base/Log.h"
#include "platform/online/WarNet.h"

namespace fc {
namespace {

constexpr int kRowsAsked = 50;
constexpr float kPopSeconds = 0.25f;
constexpr float kLeastLoadingSeconds = 1;

std::string ValueOr(const CustomData& data, std::string_view key, const char* fallback)
{
    const auto value = data.find(key);
    return value == data.end() ? fallback : value->second;
}

} // namespace

RankWindow::RankWindow(Node& node) : OnlineWindow(node)
{
    // The rows are the ones already under `rankRoot`; none is created later, so their number caps
    // how many scores can be seen.
    for (Widget* row : m_rankRoot.ChildWidgets())
        m_rankList.push_back(&row->Add<RankItem>());
    Handle("OnClose", [this] { Dismiss(); });
}

void RankWindow::InitPos(float value)
{
    m_scrollRect.SetNormalizedPosition(value);
    m_rankRoot.SetActive(false);
    m_myRankItem.Root().SetActive(false);
    PingBackEnd();
}

void RankWindow::NetGetData()
{
    PopIn(m_loading, m_loadingScale);

    const std::string& board = WarNet::instance->rankID;
    m_client.LoadScores(*this, {board, 1, kRowsAsked},
                        [this](const std::optional<std::vector<OnlineScore>>& scores) {
                            if (scores)
                                Run(LoadRankOver(*scores));
                        });
    m_client.LoadOwnScore(*this, board, [this](const std::optional<OnlineScore>& score) {
        if (score && !IsDismissed())
            ShowOwnScore(*score);
    });
}

// The scores come by value, since the routine runs on after the callback that lent them has
// returned.
Routine RankWindow::LoadRankOver(std::vector<OnlineScore> scores)
{
    // Counted from the arrival of the scores, so the loading sign stays for at least this long
    // even when the answer is instant. The window may close meanwhile, hence the check below.
    co_await Seconds(kLeastLoadingSeconds);
    if (IsDismissed())
        co_return;

    Animate(m_loadingScale, Tween::PopOut(m_loading, kPopSeconds));
    m_rankRoot.SetActive(true);
    for (std::size_t i = 0; i < m_rankList.size(); ++i) {
        // With 20 scores, rows 0 to 19 are filled and the rest are hidden.
        m_rankList[i]->Root().SetActive(i < scores.size());
        if (i >= scores.size())
            continue;
        const OnlineScore& score = scores[i];
        m_rankList[i]->InitRank(ValueOr(score.customData, "name", " "), static_cast<int>(score.value),
                                score.rank, ValueOr(score.customData, "country", ""));
    }
}

void RankWindow::ShowOwnScore(const OnlineScore& score)
{
    PopIn(m_myRankItem.Root(), m_myRankScale);
    const auto name = score.customData.find("name");
    if (name == score.customData.end())
        return;

    // The own row takes its country from the user data service, where the other rows take it from
    // the score's custom data.
    const std::string country = m_userDataService.ToCountryNameCode();
    Log::Debug("***self country:{}", country);
    m_myRankItem.InitRank(name->second, static_cast<int>(score.value), score.rank, country);
}

void RankWindow::PopIn(Widget& widget, TweenHandle& track)
{
    widget.SetActive(true);
    Animate(track, Tween::PopIn(widget, kPopSeconds));
}

} // namespace fc
