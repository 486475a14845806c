/*
 * Answers online requests from a back end inside the process. `Begin` starts `Serve` on another
 * thread and `Finish` collects its answer. `Serve` makes the database first if there is none, then
 * passes the request on through `Exchange`, which the seeder uses too. One future holds the
 * answer, so a request should be finished before the next begins.
 */
#include "app/online/EmbeddedTransport.h"

#include "devtools/seeder/OpponentSeeder.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"

#include <fmt/chrono.h>

namespace fc {
namespace {

HttpResponse Exchange(Backend& backend, const OnlineRequest& request)
{
    BackendReply reply = backend.Handle(request.operation, request.token, request.body);
    const int status = static_cast<int>(reply.status);
    std::string error;
    // A status of 500 with the fault "disk full" reads "status 500: disk full"; an Ok reply leaves
    // the error empty.
    if (reply.status != HttpStatus::Ok)
        error = reply.fault.empty() ? fmt::format("status {}", status)
                                    : fmt::format("status {}: {}", status, reply.fault);
    return {.status = status, .error = std::move(error), .body = std::move(reply.body)};
}

/// With the journal, which SQLite would take for that of the next database of the same name.
void RemoveDatabase(const std::filesystem::path& file)
{
    // Removing a file that is not there is no error, so this also serves when nothing is left
    // over.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix);
}

} // namespace

EmbeddedTransport::EmbeddedTransport(Engine& engine, std::uint64_t seed)
    : m_clock(engine.clock), m_assets(engine.assets), m_file(engine.dataDir / "online.db"), m_seed(seed),
      m_backend({.file = m_file, .seed = seed})
{
}

void EmbeddedTransport::Begin(const OnlineRequest& request)
{
    // `std::async` copies its arguments, so the thread has its own request and the clock as it
    // stood at this moment.
    m_answer = std::async(std::launch::async, &EmbeddedTransport::Serve, this, request, m_clock);
}

std::optional<HttpResponse> EmbeddedTransport::Finish(std::chrono::milliseconds patience)
{
    if (m_answer.wait_for(patience) != std::future_status::ready)
        return std::nullopt;
    // `get` empties the future, so after an answer `Finish` may only be called again once `Begin`
    // has been.
    return m_answer.get();
}

HttpResponse EmbeddedTransport::Serve(const OnlineRequest& request, const Clock& now)
{
    try {
        // A ping does not need the opponents, so it never waits for the seeding.
        if (request.operation != "ping" && !std::filesystem::exists(m_file))
            Seed(now);
        HttpResponse response = Exchange(m_backend, request);
        // In the form of an HTTP date, from the copied clock: 0 seconds gives "Thu, 01 Jan 1970
        // 00:00:00 GMT".
        response.headers.emplace_back(
            "Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(std::time_t{now.UnixSeconds()})));
        return response;
    } catch (const std::exception& error) {
        // A failed seeding ends here as well. It leaves no file under the real name, so the next
        // request other than a ping seeds afresh.
        return {.status = static_cast<int>(HttpStatus::ServerError), .error = error.what()};
    }
}

void EmbeddedTransport::Seed(const Clock& now) const
{
    // Under another name until it is whole: nobody keeps the password, so a broken seeding cannot be resumed.
    const std::filesystem::path unfinished = m_file.string() + ".new";
    std::filesystem::create_directories(m_file.parent_path());
    RemoveDatabase(unfinished);
    SeedInto(unfinished, now);
    // The database itself is missing here, but its old journal may still lie about.
    RemoveDatabase(m_file);
    // Only the main file moves, so the back end in `SeedInto` must have closed it by now.
    std::filesystem::rename(unfinished, m_file);
}

void EmbeddedTransport::SeedInto(const std::filesystem::path& file, const Clock& now) const
{
    Backend backend({.file = file, .hashEffort = HashEffort::Least});
    OpponentSeeder seeder({.exchange = std::bind_front(Exchange, std::ref(backend)),
                           .readArmy = OpponentSeeder::ShippedArmies(m_assets),
                           .password = RandomSecret(),
                           .seed = m_seed,
                           .clock = now});
    // Scores are reported only if all opponents were made. Too few of either throws, and the
    // unfinished file never gets the real name.
    if (seeder.CreatePVPUser() < OpponentSeeder::kOpponents ||
        seeder.CreatePVPRank() < OpponentSeeder::kOpponents)
        throw Error("cannot seed {}", file.string());
}

} // namespace fc
