/*
 * Sends requests from `HttpTool` to a loopback server in this process, which echoes the method and
 * the body. No callback runs inside the sending call, so the tests gather texts in `heard` and
 * wait for a count before comparing. The later tests cover headers, callbacks that throw or
 * destroy the tool, and where the shared instance lives.
 */
#include "services/http/http_tool.h"

#include <latch>

#include <gmock/gmock.h>

#include "app/loading_mgr.h"
#include "engine/scene/node.h"
#include "support/loopback_server.h"
#include "support/service_test.h"

using namespace engine;
using namespace testing;
using Tools::HttpTool;

namespace {

class HttpHelper : public ServiceTest {
protected:
    HttpHelper() {
        // The member `server` is built before this body runs, so its address can go into the
        // settings, which must be written before the services start.
        UseSettings({{"httpTestUrl", server.Url() + "self-test"}});
        StartServices();
        tool = Node::Create("http").Add<HttpTool>();
    }

    static WebResponse Echo(const LoopbackServer::Request& request) {
        return WebResponse::Reply(request.path == "/missing" ? 404 : 200, request.method + request.body);
    }

    HttpTool::TextCallback Note(std::string prefix) {
        return [this, prefix](const std::string& text) { heard.push_back(prefix + text); };
    }

    bool Hear(std::size_t count) {
        return Await([&] { return heard.size() >= count; });
    }

    LoopbackServer server{Echo};
    Handle<HttpTool> tool;
    Texts heard;
};

TEST_F(HttpHelper, CallsOneCallbackForEachRequestEitherWay) {
    const auto whole = [this](const WebResponse& response) { heard.push_back("whole " + response.body); };
    tool->Get(server.Url(), whole, Note("fail "));
    // The explicit length keeps the null byte, which a plain literal would end at; the expected
    // text counts 6 + 4 + 3 = 13 bytes for the same reason.
    tool->Post(server.Url(), std::string("a\0b", 3), whole, Note("fail "));
    tool->Get(server.Url() + "missing", whole, Note("fail "));
    tool->Get(server.Url(), Note("text "), Note("fail "));
    tool->Post(server.Url(), "", Note("text "), Note("fail "));
    tool->Post(server.Url() + "missing", "x", Note("text "), Note("fail "));
    tool->Get("file:///etc/passwd", Note("text "), Note("refused "));
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(Hear(7));
    // Requests may finish in any order. A 404 goes to the failure callback even when the caller
    // asked for the whole response.
    EXPECT_THAT(heard, UnorderedElementsAre("whole GET", std::string("whole POSTa\0b", 13), "fail HTTP status 404",
                                            "text GET", "text POST", "fail HTTP status 404", StartsWith("refused ")));
}

TEST_F(HttpHelper, SendsItsHeadersAndItsSelfTest) {
    tool->Post(server.Url(), "x", Note(""), {}, {{"UserAgent", "heldra"}, {"Accept", "text/x"}, {"X-Own", "1"}});
    ASSERT_TRUE(Hear(1));
    const LoopbackServer::Request request = server.Requests().at(0);
    // The key `UserAgent` goes out as `User-Agent` and not under its own spelling as well.
    EXPECT_THAT((Texts{request.Header("User-Agent"), request.Header("UserAgent"), request.Header("Accept"),
                       request.Header("X-Own")}),
                ElementsAre("heldra", "<none>", "text/x", "1"));

    tool->TestHttp();
    // The self-test takes no callback, so the server's count, 2 after the request above, is what
    // shows its arrival.
    ASSERT_TRUE(Await([this] { return server.Requests().size() == 2; }));
    EXPECT_EQ(server.Requests()[1].path, "/self-test");
    EXPECT_EQ(server.Requests()[1].Header("Content-Type"), "application/octet-stream");
}

TEST_F(HttpHelper, ACallbackMayThrowOrSendOrEndTheHelper) {
    constexpr int kMoreThanThePool = 12;
    const auto throwing = [this](const std::string&) {
        // The follow-up is sent before the throw, so hearing twelve answers proves that an
        // exception neither loses the request nor stops a worker.
        tool->Get(server.Url(), Note(""), {});
        throw std::runtime_error("thrown");
    };
    for (int i = 0; i < kMoreThanThePool; ++i) tool->Get(server.Url(), throwing, {});
    ASSERT_TRUE(Hear(kMoreThanThePool));
    // Taking the faults also keeps `Quit` from failing the test over them.
    EXPECT_THAT(TakeFaults(), SizeIs(kMoreThanThePool));

    // Joining the workers from a callback would never end if it held the lock that they need.
    std::latch release(1);
    const LoopbackServer silent([&](const auto& request) {
        release.wait();
        return Echo(request);
    });
    tool->Get(silent.Url(), Note("late "), Note("late "));
    tool->Get(server.Url(), [this](const std::string&) { tool->Destroy(); }, {});
    // An `ASSERT` here would return on failure and skip the release below, leaving the silent
    // server's handler waiting.
    EXPECT_TRUE(Await([this] { return !tool; }));
    release.count_down();
    game->RunFrames(2);
    EXPECT_THAT(heard, Not(Contains(StartsWith("late "))));
}

TEST_F(HttpHelper, LivesOnTheLoadingManagersNode) {
    // The fixture has already started an engine, which `Launch` would reuse, so it is closed
    // first.
    Quit();
    Launch();
    const HttpTool& instance = HttpTool::GetInstance();
    EXPECT_EQ(&instance, LoadingMgr::Inst()->RootObject().TryGet<HttpTool>());
}

}  // namespace
