#include "platform/desktop/DesktopStore.h"

#include "engine/storage/SecureRandom.h"
#include "platform/device/JsonCodec.h"

#include <nlohmann/json.hpp>

#include <ranges>

namespace fc {
namespace {

using namespace Sdk::JsonCodec;

constexpr const char* kUnfinishedKey = "unfinished";
constexpr std::size_t kOrderIdBytes = 8;
constexpr std::size_t kTokenBytes = 16;

} // namespace

DesktopStore::DesktopStore(const std::filesystem::path& dataDir)
    : m_file(dataDir, "Store"),
      m_records(DecodeMap(m_file.Get(kUnfinishedKey).value_or("")).value_or(StringMap()))
{
}

void DesktopStore::Pay(const std::string& productId)
{
    const std::string orderId = SecureRandomHex(kOrderIdBytes);
    StringMap records = m_records;
    records.emplace_back(orderId, JsonEncode({{"orderId", orderId},
                                              {"productId", productId},
                                              {"purchaseToken", SecureRandomHex(kTokenBytes)},
                                              {"purchaseState", 0},
                                              {"acknowledged", false}}));
    Write(std::move(records));
}

void DesktopStore::Finish(const std::string& orderId)
{
    StringMap records = m_records;
    if (std::erase_if(records, [&](const auto& record) { return record.first == orderId; }) > 0)
        Write(std::move(records));
}

std::string DesktopStore::UnfinishedRecords() const
{
    const auto texts = std::views::values(m_records);
    return EncodeList({texts.begin(), texts.end()});
}

void DesktopStore::Write(StringMap records)
{
    m_file.Set(kUnfinishedKey, EncodeMap(records));
    m_file.Save();
    m_records = std::move(records);
}

} // namespace fc
