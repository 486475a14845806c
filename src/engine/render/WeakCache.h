#pragma once

#include <map>
#include <memory>

namespace fc {

/// Keeps the graphics-side twin of shared scene data for as long as that data lives.
template <class Source, class Twin>
class WeakCache {
public:
    /// `make` is called the first time a source is seen.
    template <class Make>
    Twin& Get(const std::shared_ptr<const Source>& source, Make make)
    {
        if (Twin* known = Find(source))
            return *known;
        std::erase_if(m_twins, [](const auto& entry) { return entry.first.expired(); });
        return m_twins.emplace(source, make()).first->second;
    }

    Twin* Find(const std::shared_ptr<const Source>& source)
    {
        const auto found = m_twins.find(source);
        return found == m_twins.end() ? nullptr : &found->second;
    }

private:
    std::map<std::weak_ptr<const Source>, Twin, std::owner_less<>> m_twins;
};

} // namespace fc
