#pragma once

#include "backend/Backend.h"
#include "engine/base/Assets.h"
#include "engine/time/Clock.h"
#include "platform/online/IOnlineTransport.h"

#include <future>

namespace fc {

class Engine;

/// The back end inside the game, with its file in the data folder and no open port. It works on another
/// thread. The first request that needs the file makes it, with the seeded opponents in it.
class EmbeddedTransport final : public IOnlineTransport {
public:
    /// The seed decides the opponents' scores and whom a search finds.
    EmbeddedTransport(Engine& engine, std::uint64_t seed);

    void Begin(const OnlineRequest& request) override;
    std::optional<HttpResponse> Finish(std::chrono::milliseconds patience) override;

private:
    HttpResponse Serve(const OnlineRequest& request, const Clock& now);
    void Seed(const Clock& now) const;
    void SeedInto(const std::filesystem::path& file, const Clock& now) const;

    const Clock& m_clock;
    const Assets m_assets;
    const std::filesystem::path m_file;
    const std::uint64_t m_seed;
    Backend m_backend;

    /// Last, since its end waits for the work that uses the others.
    std::future<HttpResponse> m_answer;
};

} // namespace fc
