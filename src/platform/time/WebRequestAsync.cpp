/*
 * Runs a download through a single component that outlives scene changes. `DownloadAsync` hands
 * out a shared outcome, which `Update` fills in when the request is done or `Dispose` closes
 * early. The request itself stays readable until the next download or disposal.
 */
#include "platform/time/WebRequestAsync.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/device/Device.h"

namespace fc {

WebRequestAsync& WebRequestAsync::Instance()
{
    Scene& scene = Device::Current().engine.scene;
    if (!sInstance) {
        const std::vector<WebRequestAsync*> found = scene.Running<WebRequestAsync>();
        // A lone component is kept. With several, all are destroyed and a new one is made, so no
        // two compete.
        if (found.size() == 1) {
            sInstance = found.front();
        } else {
            for (const WebRequestAsync* rival : found)
                rival->GetNode().Destroy();
            sInstance = scene.Persistent().AddChild().Add<WebRequestAsync>();
        }
        sInstance->GetNode().name = "WebRequestAsync";
        sInstance->GetNode().SetParent(scene.Persistent());
    }
    return *sInstance;
}

std::shared_ptr<const WebRequestAsync::Outcome> WebRequestAsync::DownloadAsync(std::string url)
{
    // Closes the earlier download first, so that whoever waits for its outcome is released.
    Dispose();
    Log::Info("下载: {}", url);
    Request = GetEngine().http.Send({url});
    m_url = std::move(url);
    m_outcome = std::make_shared<Outcome>();
    return m_outcome;
}

void WebRequestAsync::Dispose()
{
    // The caller may still hold this outcome, so it is marked before the reference is dropped;
    // `succeeded` stays as it was.
    if (m_outcome)
        m_outcome->done = true;
    m_outcome.reset();
    Request.reset();
    m_url.clear();
}

void WebRequestAsync::Start()
{
    if (!sInstance)
        sInstance = this;
}

void WebRequestAsync::Update(float)
{
    // The `done` test makes each result be written and logged once, although the request is kept.
    if (!Request || !Request->IsDone() || m_outcome->done)
        return;

    const HttpResponse& response = Request->Response();
    *m_outcome = {.done = true, .succeeded = !response.Failed()};
    if (response.Failed())
        Log::Error("request error: {}", response.error);
    else
        Log::Info("下载完成：{} ", m_url);
}

} // namespace fc
