#pragma once

#include "core/types/SdkTypes.h"
#include "engine/storage/Preferences.h"

namespace fc {

/// The simulated store's books: the orders that are paid and not yet finished, kept in the data folder.
class DesktopStore {
public:
    explicit DesktopStore(const std::filesystem::path& dataDir);

    /// These throw an `Error`, with nothing changed, when the books cannot be written.
    void Pay(const std::string& productId);
    void Finish(const std::string& orderId);

    /// As the payload of the SDK's purchase message.
    std::string UnfinishedRecords() const;

private:
    void Write(StringMap records);

    Preferences m_file;
    /// The JSON text of each purchase, by its order identifier.
    StringMap m_records;
};

} // namespace fc
