#pragma once

#include "engine/net/HttpClient.h"
#include "engine/scene/Component.h"

namespace fc {

/// Runs one download at a time, and keeps its request for the caller to read.
class WebRequestAsync : public Component {
public:
    /// How a download ends. One that fails, or is replaced or disposed of, is done without success.
    struct Outcome {
        bool done = false;
        bool succeeded = false;
    };

    /// The scene's one component, which from then on is kept from scene to scene; a new one unless the scene
    /// has exactly one.
    static WebRequestAsync& Instance();

    using Component::Component;

    std::shared_ptr<const Outcome> DownloadAsync(std::string url);
    float Progress() const { return Request ? Request->Progress() : 0; }
    std::size_t ByteDownloaded() const { return Request ? Request->Response().body.size() : 0; }
    void Dispose();

    std::optional<HttpCall> Request;

private:
    void Start() override;
    void Update(float deltaTime) override;

    static inline Ref<WebRequestAsync> sInstance;

    std::shared_ptr<Outcome> m_outcome;
    std::string m_url;
};

} // namespace fc
