#include "engine/net/Url.h"

#include "engine/base/Error.h"

#include <curl/curl.h>

namespace fc {

std::string EscapeForUrl(std::string_view text)
{
    // To the library, a length of 0 means a text that ends with a zero.
    if (text.empty())
        return {};

    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped)
        throw Error("A text of {} bytes cannot be put into an address", text.size());
    return escaped.get();
}

} // namespace fc
