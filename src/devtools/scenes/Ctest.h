#pragma once

#include "engine/mvvm/View.h"

#include <deque>

namespace fc {

/// The SDK test screen: each button makes one call of a bridge with fixed test data. The last few results
/// are shown, and the other replies go to the log.
class Ctest : public View {
public:
    explicit Ctest(Node& node);

    void ButtonBeClickEvent(int index, const std::string& label);
    void addText(std::string line);

    /// Saves the screen to the same file as the last time, and shares that.
    void ShareScreenShot();

private:
    using TextEvent = Signal<const std::string&>;

    void InitGrid();
    void ListenToSdk();
    void ListenToServices();
    void LogReplies(TextEvent& event, const std::string& name);
    void ShowReplies(TextEvent& event, const std::string& name);
    Routine SaveScreenShot(std::function<void(const std::string& path)> callback);

    Text& m_context = Find<Text>("CorvaneUI");
    std::deque<std::string> m_q;
};

} // namespace fc
