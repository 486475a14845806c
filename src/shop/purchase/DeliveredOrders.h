#pragma once

#include <string>

namespace fc {

/// The save's record of the store orders whose goods it holds. Being in the save, a note reaches the disk
/// together with its goods or not at all, which is what keeps an order from being delivered twice.
class DeliveredOrders {
public:
    explicit DeliveredOrders(std::string& lines) : m_lines(lines) {}

    bool Has(const std::string& orderId) const { return Find(kOrder + orderId + '\n') != m_lines.npos; }
    void Add(const std::string& orderId) { m_lines += kOrder + orderId + '\n'; }

    /// A product that was delivered on the store's word, before the store had named the order. Saves of
    /// earlier versions hold such notes; none is made any more.
    bool TakeUnnamed(const std::string& productId) { return EraseLine(kUnnamed + productId + '\n'); }
    void ForgetUnnamed();

private:
    static constexpr const char* kOrder = "order ";
    static constexpr const char* kUnnamed = "product ";

    /// Where the first line that starts so begins.
    std::size_t Find(const std::string& start) const { return ('\n' + m_lines).find('\n' + start); }
    bool EraseLine(const std::string& start);

    std::string& m_lines;
};

} // namespace fc
