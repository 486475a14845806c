/*
 * Erases saved notes by how their line starts, one whole line a call, so clearing a kind repeats
 * until none is found.
 */
#include "shop/purchase/DeliveredOrders.h"

namespace fc {

void DeliveredOrders::ForgetUnnamed()
{
    while (EraseLine(kUnnamed)) {
    }
}

bool DeliveredOrders::EraseLine(const std::string& start)
{
    const std::size_t begin = Find(start);
    if (begin == m_lines.npos)
        return false;
    const std::size_t end = m_lines.find('\n', begin);
    m_lines.erase(begin, end == m_lines.npos ? end : end + 1 - begin);
    return true;
}

} // namespace fc
