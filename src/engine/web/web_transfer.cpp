/*
 * Runs one HTTP request through libcurl on a worker thread and hands the response back through a
 * shared future. The constructor wraps Perform in a task; Perform checks the headers, sets up an
 * easy handle and drives it with RunUntilStopped, which a stop request ends early. Transfer keeps
 * such an object inside a routine and looks at the future until it is ready. Curl only points at
 * the request's body and at the reply buffer, so both must outlive the handle.
 */
#include "engine/web/web_transfer.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

constexpr int kPollMilliseconds = 1000;

bool IsSendable(const WebHeaders::value_type& header) {
    // The unsigned parameter keeps bytes above 127 within the range that isgraph accepts. A colon
    // would end the name early, and a semicolon is curl's mark for an empty value.
    const auto isNameCharacter = [](unsigned char c) { return std::isgraph(c) && c != ':' && c != ';'; };
    const auto& [name, value] = header;
    // A line break in a value would start another header, and a zero byte would cut short the C
    // string given to curl. The explicit length of 3 keeps that zero byte in the searched set.
    return !name.empty() && std::ranges::all_of(name, isNameCharacter) &&
           value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

Owned<curl_slist, curl_slist_free_all> HeaderList(const WebHeaders& headers) {
    // An empty "Expect:" stops curl from waiting for a go-ahead before a large body.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers) {
        // curl drops "Name:" and sends "Name;" as a header with an empty value.
        list = curl_slist_append(
            list, (value.empty() ? fmt::format("{};", name) : fmt::format("{}: {}", name, value)).c_str());
    }
    return Owned<curl_slist, curl_slist_free_all>(list);
}

struct ReplyBuffer {
    static std::size_t Append(char* data, std::size_t, std::size_t size, void* self) {
        auto& buffer = *static_cast<ReplyBuffer*>(self);
        // The text never outgrows the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, 2 more fit and 3 are refused. Taking fewer bytes than offered makes
        // curl end with CURLE_WRITE_ERROR, which Perform reports as a reply that is too large.
        if (size > buffer.limit - buffer.text.size()) return 0;
        buffer.text.append(data, size);
        return size;
    }

    std::size_t limit;
    std::string text;
};

// Curl's own parser picks out the host, so a longer name that merely begins with "localhost" does
// not match. A URL that does not parse has no host and gives false.
bool IsOnThisMachine(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const Owned<char, curl_free> owner(text);
    const std::string_view host = text;
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

void Configure(CURL* curl, const WebRequest& request) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, request.allowPlainHttp ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // Curl takes zero as no time limit at all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Signals belong to the whole process, so curl must not use them for timeouts on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A proxy that the environment names could not reach it.
    if (IsOnThisMachine(request.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Otherwise abandoning a request waits for its name lookup.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    // This replaces the system's bundle, but not its folder of authorities.
    if (!request.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    if (request.method == WebRequest::Method::Post) {
        // The explicit size lets the body hold zero bytes. Curl does not copy the body, and
        // setting POSTFIELDS is also what turns the request into a POST, even with an empty body.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
}

/// The multi interface is used for the one thing that the easy one lacks: a wait that another thread can end.
CURLcode RunUntilStopped(CURL* curl, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // Declared after the multi handle and so destroyed before it: the callback cannot wake a
    // handle that is already freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), curl);
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
        // Sleeps until a socket has news, the stop callback wakes it or a second passes. A wakeup
        // that comes just before the call is not lost, as it ends the next poll at once.
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* end = curl_multi_info_read(multi.get(), &count);
    // No message means that the transfer did not finish, because of a stop or a failure of the
    // multi handle. The result is read before the handle is removed, since removal discards the
    // message.
    const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return code;
}

WebResponse Perform(const WebRequest& request, const std::stop_token& stop) {
    if (!std::ranges::all_of(request.headers, IsSendable)) {
        return WebResponse::Failure("A header holds a line break or has a bad name");
    }
    const auto headers = HeaderList(request.headers);
    ReplyBuffer reply{request.maxReplyBytes};
    // Declared after the header list and the buffer, so that it is cleaned up before the things it
    // points at.
    const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
    Configure(curl.get(), request);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &ReplyBuffer::Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply);

    const CURLcode code = RunUntilStopped(curl.get(), stop);
    if (code == CURLE_WRITE_ERROR) return WebResponse::Failure("The reply is too large");
    if (code != CURLE_OK) return WebResponse::Failure(curl_easy_strerror(code));
    // Curl writes a long through this pointer, so an int would not do.
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return WebResponse::Reply(static_cast<int>(status), std::move(reply.text));
}

}  // namespace

WebTransfer::WebTransfer(WebRequest request, std::function<void(const WebResponse&)> onWorker) {
    // A static local is initialised once even if several threads construct transfers, and before
    // the first worker uses curl.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The task takes a stop token, so the jthread passes in its own, and destroying the thread
    // object reaches RunUntilStopped.
    std::packaged_task task([request = std::move(request), onWorker = std::move(onWorker)](std::stop_token stop) {
        WebResponse response = Perform(request, stop);
        if (onWorker) onWorker(response);
        return response;
    });
    // The future has to be taken before the task is moved into the thread. As worker_ is declared
    // after response_, it is destroyed first, which requests the stop and joins.
    response_ = task.get_future();
    worker_ = std::jthread(std::move(task));
}

bool WebTransfer::IsDone() const {
    return response_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Routine Transfer(WebRequest request, std::function<void(const WebResponse&)> done) {
    // Lives in the coroutine's frame, so destroying the routine destroys the transfer too. `done`
    // is called from the routine, not from the worker.
    const WebTransfer transfer(std::move(request));
    co_await Until([&transfer] { return transfer.IsDone(); });
    done(transfer.Response());
}

}  // namespace engine
