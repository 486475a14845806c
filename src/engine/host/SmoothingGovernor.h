#pragma once

namespace fc {

/// Decides, from how long frames take and how much memory is in use, whether software GL can afford smooth
/// edges just now.
class SmoothingGovernor {
public:
    /// Call once a frame; answers whether to smooth the next.
    bool Update(double frameSeconds, double peakMegabytes)
    {
        if (peakMegabytes > kMostMegabytes)
            return false;

        const bool callsForChange = m_smooth ? frameSeconds > kTooSlow : frameSeconds < kTimeToSpare;
        m_streak = callsForChange ? m_streak + 1 : 0;
        if (m_streak >= (m_smooth ? kFramesToGiveUp : kFramesToTryAgain)) {
            m_smooth = !m_smooth;
            m_streak = 0;
        }
        return m_smooth;
    }

private:
    // Smoothing about doubles a frame's cost. The limits lie further apart than that, so it cannot flutter.
    static constexpr double kTooSlow = 0.030;
    static constexpr double kTimeToSpare = 0.011;
    static constexpr int kFramesToGiveUp = 8;
    static constexpr int kFramesToTryAgain = 90;

    // The samples take about 18 MB, which a process that is to stay under 250 gives back for good here.
    static constexpr double kMostMegabytes = 235;

    bool m_smooth = true;
    int m_streak = 0;
};

} // namespace fc
