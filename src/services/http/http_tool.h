#pragma once

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scene/component.h"
#include "engine/web/web_transfer.h"

namespace Tools {

/// A finished request of the threaded way, waiting for its callback.
struct HttpDesc {
    using TextCallback = std::function<void(const std::string&)>;

    void Fill(bool success, std::string text, TextCallback onSuccess, TextCallback onFail);
    /// Runs the one callback that applies, and lets go of both.
    void Excute();

    std::string Param;  ///< The reply, or what went wrong.
    bool bSuccess = true;
    TextCallback SuccessFunc;
    TextCallback FailFunc;
    bool isUse = false;
};

/// A general client for http and https. Callbacks run on the main thread, and may be empty. Requests that are under way
/// when it is destroyed are abandoned.
class HttpTool : public engine::Component {
public:
    using TextCallback = HttpDesc::TextCallback;
    using ResponseCallback = std::function<void(const engine::WebResponse&)>;

    static constexpr int cfg_CacheCount = 5;
    static constexpr char cfg_Header_ContentType[] = "Content-Type";
    static constexpr char cfg_UserAgent[] = "UserAgent";

    /// Added to the loading manager's node at first use. Throws if there is no loading manager.
    static HttpTool& GetInstance();

    // As routines, with the whole response.
    void Post(std::string url, std::string data, ResponseCallback onSuceess, TextCallback onFail,
              engine::WebHeaders headers = {});
    void Get(std::string url, ResponseCallback onSuceess, TextCallback onFail);

    // Threaded, with the reply's text. The callbacks run in the order in which the requests finished.
    void Post(std::string url, std::string data, TextCallback onSuceess, TextCallback onFail,
              engine::WebHeaders headers = {});
    void Get(std::string url, TextCallback onSuceess, TextCallback onFail);

    /// Posts an empty body to the setting `httpTestUrl`, if there is one, and writes the outcome to the tagged log.
    void TestHttp();

private:
    using Records = std::deque<std::unique_ptr<HttpDesc>>;

    void Awake() override;
    void Update(float deltaTime) override;
    void OnDestroy() override { transfers_.clear(); }

    void SendAsRoutine(engine::WebRequest request, ResponseCallback onSuceess, TextCallback onFail);
    void SendThreaded(engine::WebRequest request, TextCallback onSuceess, TextCallback onFail);
    std::unique_ptr<HttpDesc> FindFreeCache();

    std::mutex cfg_LockObj;  ///< Guards the two queues.
    Records m_CallBackList;
    Records m_DataCache;
    /// Last, so that the workers are joined before what they use goes.
    std::list<engine::WebTransfer> transfers_;
};

}  // namespace Tools
