#pragma once

#include "engine/base/Signal.h"

namespace fc {

/// How a view model asks its view for something. The view reacts inside `Raise`.
template <class... Context>
class InteractionRequest {
public:
    void Raise(Context... context) const { m_raised.Emit(context...); }

    [[nodiscard]] Subscription Observe(std::function<void(Context...)> handler)
    {
        return m_raised.Connect(std::move(handler));
    }

private:
    Signal<Context...> m_raised;
};

} // namespace fc
