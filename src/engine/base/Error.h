#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace fc {

/// A failure that says what is wrong and where: `throw Error("{}: no widget \"{}\"", file, name)`.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};

} // namespace fc
