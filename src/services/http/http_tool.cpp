/*
 * Sends web requests in two ways and brings their outcomes to callbacks. The routine way hands the
 * whole response to a callback from a routine on this component. The threaded way fills a pooled
 * record when a transfer finishes and queues it under the lock; a later Update takes the queue,
 * runs the callbacks and puts the records back into the pool. Threaded callbacks therefore arrive
 * only while the component is updated.
 */
#include "services/http/http_tool.h"

#include <stdexcept>
#include <utility>

#include "app/loading_mgr.h"
#include "core/log/debuger.h"
#include "engine/core/log.h"
#include "engine/files/settings.h"
#include "engine/scene/node.h"

namespace Tools {

using namespace engine;

namespace {

// 64 << 20 is 67,108,864 bytes. The limit holds for GET and POST alike, since PostRequest starts
// from GetRequest.
constexpr std::size_t kMaxReplyBytes = 64 << 20;

WebRequest GetRequest(std::string url) {
    return {
        .url = std::move(url), .allowPlainHttp = true, .caFile = Setting("caFile"), .maxReplyBytes = kMaxReplyBytes};
}

WebRequest PostRequest(std::string url, std::string data, WebHeaders headers) {
    WebRequest request = GetRequest(std::move(url));
    request.method = WebRequest::Method::Post;
    request.body = std::move(data);
    request.headers = std::move(headers);
    return request;
}

// Only the threaded Post calls this; the routine one passes its headers on unchanged. A header
// named "UserAgent" becomes "User-Agent", and other names stay as they are.
WebHeaders BuildHeaders(WebHeaders headers) {
    for (auto& [name, value] : headers) {
        if (name == HttpTool::cfg_UserAgent) name = "User-Agent";
    }
    return headers;
}

}  // namespace

void HttpDesc::Fill(bool success, std::string text, TextCallback onSuccess, TextCallback onFail) {
    *this = {std::move(text), success, std::move(onSuccess), std::move(onFail), true};
}

void HttpDesc::Excute() {
    // Empties the record before the callback runs, so that it goes back to the pool without old
    // state. The callbacks and their captures die with this local.
    const HttpDesc result = std::exchange(*this, {});
    if (const TextCallback& callback = result.bSuccess ? result.SuccessFunc : result.FailFunc) callback(result.Param);
}

HttpTool& HttpTool::GetInstance() {
    if (!LoadingMgr::Inst()) throw std::logic_error("HttpTool needs the loading manager");
    return LoadingMgr::Inst()->RootObject().GetOrAdd<HttpTool>();
}

void HttpTool::Awake() {
    while (m_DataCache.size() < cfg_CacheCount) m_DataCache.push_back(std::make_unique<HttpDesc>());
}

void HttpTool::Post(std::string url, std::string data, ResponseCallback onSuceess, TextCallback onFail,
                    WebHeaders headers) {
    SendAsRoutine(PostRequest(std::move(url), std::move(data), std::move(headers)), onSuceess, onFail);
}

void HttpTool::Get(std::string url, ResponseCallback onSuceess, TextCallback onFail) {
    SendAsRoutine(GetRequest(std::move(url)), onSuceess, onFail);
}

void HttpTool::Post(std::string url, std::string data, TextCallback onSuceess, TextCallback onFail,
                    WebHeaders headers) {
    SendThreaded(PostRequest(std::move(url), std::move(data), BuildHeaders(std::move(headers))), onSuceess, onFail);
}

void HttpTool::Get(std::string url, TextCallback onSuceess, TextCallback onFail) {
    SendThreaded(GetRequest(std::move(url)), onSuceess, onFail);
}

void HttpTool::SendAsRoutine(WebRequest request, ResponseCallback onSuceess, TextCallback onFail) {
    StartRoutine(*this, Transfer(std::move(request), [=](const WebResponse& response) {
        if (response.result == WebResult::Success) {
            if (onSuceess) onSuceess(response);
        } else if (onFail) {
            onFail(response.error);
        }
    }));
}

void HttpTool::SendThreaded(WebRequest request, TextCallback onSuceess, TextCallback onFail) {
    transfers_.emplace_back(std::move(request), [=, this](const WebResponse& response) {
        const bool success = response.result == WebResult::Success;
        // FindFreeCache locks the mutex itself, and std::mutex is not recursive, so this call must
        // stay above the lock below. Until it is queued the record belongs to this call alone, and
        // Fill needs no lock.
        std::unique_ptr<HttpDesc> record = FindFreeCache();
        record->Fill(success, success ? response.body : response.error, onSuceess, onFail);
        const std::scoped_lock lock(cfg_LockObj);
        m_CallBackList.push_back(std::move(record));
    });
}

std::unique_ptr<HttpDesc> HttpTool::FindFreeCache() {
    const std::scoped_lock lock(cfg_LockObj);
    // An empty pool leads to a new record, not to a wait. If 8 requests finish between two frames,
    // 5 records come from the initial pool and 3 are new; Update then keeps all 8.
    if (m_DataCache.empty()) return std::make_unique<HttpDesc>();
    std::unique_ptr<HttpDesc> record = std::move(m_DataCache.front());
    m_DataCache.pop_front();
    return record;
}

void HttpTool::Update(float) {
    transfers_.remove_if(std::mem_fn(&WebTransfer::IsDone));
    Records finished;
    {
        const std::scoped_lock lock(cfg_LockObj);
        // Swapping keeps the lock short. What finishes while the callbacks run waits for the next
        // Update.
        finished.swap(m_CallBackList);
    }
    // Without the lock: a callback may take long, or send another request.
    for (const auto& record : finished) Guarded([&] { record->Excute(); });

    const std::scoped_lock lock(cfg_LockObj);
    std::ranges::move(finished, std::back_inserter(m_DataCache));
}

void HttpTool::TestHttp() {
    const std::string url = Setting("httpTestUrl");
    if (url.empty()) return;
    const auto write = [](const std::string& text) { VeskEngine::Debuger::Log("HttpTool", text); };
    // The lambda takes a string, which selects the threaded overload of Post.
    Post(url, "", write, write, {{cfg_Header_ContentType, "application/octet-stream"}});
}

}  // namespace Tools
