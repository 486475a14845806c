#pragma once

#include <memory>
#include <optional>
#include <string>

namespace fc {

/// The system's protected storage for secrets. Calls block, and may ask the user to unlock it.
class IKeyring {
public:
    virtual ~IKeyring() = default;

    virtual std::optional<std::string> Lookup(const std::string& id) = 0;
    /// False when no keyring answers or it refuses.
    virtual bool Store(const std::string& id, const std::string& secret) = 0;
    virtual void Clear(const std::string& id) = 0;
};

/// The keyring of the desktop session, with its items filed under the application's name.
std::unique_ptr<IKeyring> MakeDesktopKeyring(std::string application);

} // namespace fc
