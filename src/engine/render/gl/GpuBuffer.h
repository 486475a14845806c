#pragma once

#include "engine/render/gl/GlHandle.h"

#include <cstddef>
#include <span>

namespace fc {

/// Vertices, instances or 32-bit indices in graphics memory.
class GpuBuffer {
public:
    enum class Kind { Vertices, Indices };
    enum class Usage { Static, Stream };

    explicit GpuBuffer(Kind kind, Usage usage = Usage::Static);

    /// Replaces the whole content with the items of a vector, array or span.
    template <class Items>
    void Upload(const Items& items)
    {
        UploadBytes(std::as_bytes(std::span(items)));
    }

    void Bind() const;

private:
    void UploadBytes(std::span<const std::byte> bytes);

    GlHandle m_buffer;
    Kind m_kind;
    Usage m_usage;
};

} // namespace fc
