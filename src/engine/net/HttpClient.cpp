/*
 * Runs HTTP calls side by side on one thread through a curl multi handle. `Send` sets up a
 * transfer and adds it to the session; the bytes move, and finished transfers are noticed, during
 * `Poll`, which has to be called again and again. `Finish` then fills in the response and sets
 * `done`, the flag that `HttpCall` and the waiting `Deliver` routine look at. Failures take the
 * same path, with a text in `response.error`.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Error.h"
#include "engine/time/Scope.h"

#include <curl/curl.h>

#include <cmath>

namespace fc {

/// The connections, which calls share and keep alive.
struct HttpSession {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

struct HttpTransfer {
    // Letting go of the last reference to an unfinished transfer abandons it. The handle leaves
    // the session here, while both still exist.
    ~HttpTransfer() { curl_multi_remove_handle(session->multi.get(), easy.get()); }

    // Members are destroyed from the last to the first: the easy handle goes before the header
    // list it points to, and the session outlasts both.
    std::shared_ptr<HttpSession> session;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    HttpResponse response;
    bool done = false;
};

namespace {

constexpr long kMostRedirections = 5;
constexpr int kFirstErrorStatus = 400;

std::size_t OnBodyBytes(const char* bytes, std::size_t, std::size_t count, void* target)
{
    std::string& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl end the transfer with a write error.
    if (body.size() + count > HttpClient::kLongestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

void Configure(HttpTransfer& transfer, const HttpRequest& request)
{
    // An empty "Expect" keeps a large upload from first waiting for permission.
    transfer.headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        // A line break would end this header early and turn the rest of the value into another
        // one.
        if (line.find_first_of("\r\n") != line.npos)
            throw Error("The HTTP header \"{}\" holds a line break", name);
        curl_slist_append(transfer.headers.get(), line.c_str());
    }

    CURL* const easy = transfer.easy.get();
    // `Poll` finds its way back from the curl handle by this pointer, so a transfer must not move
    // in memory.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
    // 2.5 seconds become 2500 ms. Zero means no limit to curl, and anything under half a
    // millisecond rounds to it.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBodyBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
    // Abandoning a call must not wait for its name look-up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);

    if (request.body) {
        // The size has to be set before the copy is made; otherwise curl measures the body up to
        // its first zero byte. The copy lets the request go once `Send` returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        // A call with a body follows no redirection: the caller gets the 3xx status itself, which
        // does not count as an error.
        return;
    }
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirections);
    if (request.url.starts_with("https:"))
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
}

void Finish(HttpTransfer& transfer, CURLcode result)
{
    HttpResponse& response = transfer.response;
    transfer.done = true;
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
        return;
    }

    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The body stays, and the headers are still read below, so a caller can see what came with a
    // 404.
    if (status >= kFirstErrorStatus)
        response.error = fmt::format("HTTP status {}", status);

    curl_header* header = nullptr;
    // With -1, curl gives the headers of the last request, so those of earlier redirections are
    // left out.
    while ((header = curl_easy_nextheader(transfer.easy.get(), CURLH_HEADER, -1, header)))
        response.headers.emplace_back(header->name, header->value);
}

Routine Deliver(HttpCall call, HttpClient::ReplyHandler onReply)
{
    // The routine holds `call` by value, which keeps the transfer alive while it waits.
    co_await call.Finished();
    onReply(call.Response());
}

} // namespace

bool HttpCall::IsDone() const
{
    return m_transfer->done;
}

Pause HttpCall::Finished() const
{
    // The condition holds a bare pointer, so some `HttpCall` must keep the transfer alive during
    // the wait.
    return Until([transfer = m_transfer.get()] { return transfer->done; });
}

const HttpResponse& HttpCall::Response() const
{
    return m_transfer->response;
}

float HttpCall::Progress() const
{
    if (IsDone() && !Response().Failed())
        return 1;
    curl_off_t size = 0;
    curl_easy_getinfo(m_transfer->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    // 512 bytes of 2048 give 0.25. Curl reports -1 for an unknown length, which gives 0 until the
    // call succeeds.
    return size > 0 ? static_cast<float>(Response().body.size()) / static_cast<float>(size) : 0;
}

HttpCall HttpClient::Send(const HttpRequest& request)
{
    if (!m_session)
        m_session = std::make_shared<HttpSession>();

    auto transfer = std::make_shared<HttpTransfer>();
    transfer->session = m_session;
    Configure(*transfer, request);
    // A transfer that could not be added would never turn up in `Poll`, so it is finished here and
    // the call comes back already done.
    if (curl_multi_add_handle(m_session->multi.get(), transfer->easy.get()) != CURLM_OK)
        Finish(*transfer, CURLE_FAILED_INIT);
    return HttpCall(std::move(transfer));
}

void HttpClient::Send(Scope& owner, const HttpRequest& request, ReplyHandler onReply)
{
    owner.Run(Deliver(Send(request), std::move(onReply)));
}

void HttpClient::Poll()
{
    if (!m_session)
        return;

    int count = 0;
    curl_multi_perform(m_session->multi.get(), &count);
    // `Finish` calls no reply handler, so no transfer is destroyed while the messages are being
    // read.
    while (const CURLMsg* message = curl_multi_info_read(m_session->multi.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        Finish(*static_cast<HttpTransfer*>(transfer), message->data.result);
    }
}

} // namespace fc
