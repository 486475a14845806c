#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace fc {

/// One subcommand of `bench`. A file adds its own by defining a constant of this type; `declare` gives the
/// subcommand its options and its callback, which ends by printing one line of key=value pairs.
struct Measurement {
    Measurement(std::string commandName, std::string summary, void (*declareCommand)(CLI::App&));

    static const std::vector<const Measurement*>& All();

    std::string name;
    std::string description;
    void (*declare)(CLI::App& command);
};

/// One figure a frame, and the ranks of them that are worth printing. They are 0 while there is no figure.
class Samples {
public:
    void Add(double value) { m_values.push_back(value); }

    double Median() const { return Percentile(50); }
    double P90() const { return Percentile(90); }
    double P99() const { return Percentile(99); }

private:
    double Percentile(std::size_t percent) const;

    std::vector<double> m_values;
};

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

/// What a run of frames cost.
struct FrameCosts {
    Samples milliseconds;
    Samples allocations;

    template <class Frame>
    void Measure(Frame frame)
    {
        const std::size_t allocationsBefore = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        frame();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        allocations.Add(static_cast<double>(AllocationCount() - allocationsBefore));
        milliseconds.Add(elapsed.count());
    }
};

} // namespace fc
