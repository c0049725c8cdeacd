#pragma once

#include <functional>
#include <future>
#include <thread>

#include "engine/core/routine.h"
#include "engine/web/web_request.h"

namespace engine {

/// A request under way on a thread of its own. Destroying it abandons the request and joins the thread.
class WebTransfer {
public:
    /// `onWorker`, if given, sees the response on the transfer's thread before IsDone turns true.
    explicit WebTransfer(WebRequest request, std::function<void(const WebResponse&)> onWorker = {});

    bool IsDone() const;
    /// Waits if the transfer is not done.
    const WebResponse& Response() const { return response_.get(); }

private:
    std::shared_future<WebResponse> response_;
    std::jthread worker_;
};

/// Sends the request and hands over the response in the frame that finds it done. Ending the routine abandons it.
Routine Transfer(WebRequest request, std::function<void(const WebResponse&)> done);

}  // namespace engine
