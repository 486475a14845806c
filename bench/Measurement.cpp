#include "Measurement.h"

#include <algorithm>

namespace fc {
namespace {

std::vector<const Measurement*>& Registry()
{
    static std::vector<const Measurement*> measurements;
    return measurements;
}

} // namespace

Measurement::Measurement(std::string commandName, std::string summary, void (*declareCommand)(CLI::App&))
    : name(std::move(commandName)), description(std::move(summary)), declare(declareCommand)
{
    Registry().push_back(this);
}

const std::vector<const Measurement*>& Measurement::All()
{
    return Registry();
}

double Samples::Percentile(std::size_t percent) const
{
    if (m_values.empty())
        return 0.0;
    std::vector<double> sorted = m_values;
    std::ranges::sort(sorted);
    return sorted[sorted.size() * percent / 100];
}

} // namespace fc
