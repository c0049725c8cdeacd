/*
 * Chooses between a real server and an answer made in this process, by whether an address is set.
 * The remote way hands the request to a transfer routine. The local one starts a timeout and a
 * planned reply side by side, and the first to come answers the caller.
 */
#include "platform/user_service/user_service.h"

#include <utility>

#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/files/settings.h"
#include "engine/web/web_transfer.h"
#include "platform/sandbox/outages.h"
#include "platform/site_address.h"
#include "platform/user_service/request_handler.h"

namespace platform {

using namespace engine;

namespace {

constexpr char kUrlSetting[] = "zalUrl";

class RemoteUserService final : public UserService, public Object {
public:
    std::string BaseUrl() const override { return AsFolderAddress(Setting(kUrlSetting)); }

    void Send(WebRequest request, Done done) override {
        request.caFile = Setting("caFile");
        StartRoutine(*this, Transfer(std::move(request), std::move(done)));
    }
};

class SandboxUserService final : public UserService, public Object {
public:
    /// A reserved name, which no resolver answers.
    std::string BaseUrl() const override { return "https://sandbox.invalid/"; }

    void Send(WebRequest request, Done done) override {
        // Shared by both competing replies, so that either can see that the other has already
        // answered.
        const auto waiting = std::make_shared<Done>(std::move(done));
        const auto answerOnce = [waiting](const WebResponse& response) {
            // Emptied before the call, so even a callback that leads back here is not run twice.
            if (const Done first = std::exchange(*waiting, {})) first(response);
        };
        // If the call is stalled, this is the only answer that comes.
        RunAfter(*this, std::chrono::duration<float>(request.timeout).count(),
                 [answerOnce] { answerOnce(WebResponse::Failure("Timeout was reached")); });
        Outages::Get().Answer(Call::UserService, [this, request, answerOnce](bool works) {
            // The base has 24 characters, and cutting off 23 keeps its slash, so the path begins
            // like "/auth". The URL must start with the base. A reply planned for after the
            // timeout still changes the accounts, though its answer is dropped.
            const std::string path = request.url.substr(BaseUrl().size() - 1);
            answerOnce(works ? HandleUserRequest(Accounts::Get(), path, request.headers, request.body)
                             : WebResponse::Reply(kServiceUnavailable, ""));
        });
    }

private:
    static constexpr int kServiceUnavailable = 503;
};

}  // namespace

UserService& UserService::Get() {
    // Read at each call, so a changed setting takes effect with the next Get.
    if (Setting(kUrlSetting).empty()) return Global<SandboxUserService>();
    return Global<RemoteUserService>();
}

}  // namespace platform
