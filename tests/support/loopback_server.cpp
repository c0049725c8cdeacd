/*
 * Serves GET and POST requests on a free local port and hands each to the test's handler. Both
 * constructors end in `Listen`, which registers the routes, binds the port and starts the thread
 * that accepts connections. The request list is shared between the server's threads and the test,
 * so it is touched only under `mutex_`.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate SelfSigned(EVP_PKEY* key, const std::string& subject) {
    constexpr long kHour = 3600;
    Certificate certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from an hour ago to an hour ahead, which covers the present moment with some slack.
    X509_gmtime_adj(X509_getm_notBefore(x509), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(x509), kHour);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate requires. `name` belongs
    // to the certificate and is not freed here.
    X509_set_issuer_name(x509, name);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str());
    // The certificate takes a copy of the extension, so this one must still be freed.
    X509_add_ext(x509, names, -1);
    X509_EXTENSION_free(names);
    // The signature covers all the fields, so it has to come after the last of them is set.
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

}  // namespace

std::string LoopbackServer::Request::Header(std::string_view name) const {
    // If a header was sent several times, the first in the stored order is returned.
    const auto found = std::ranges::find(headers, name, &engine::WebHeaders::value_type::first);
    return found == headers.end() ? "<none>" : found->second;
}

LoopbackServer::LoopbackServer(Handler handler) : server_(std::make_unique<httplib::Server>()) {
    Listen("http", std::move(handler));
}

LoopbackServer::LoopbackServer(Handler handler, const std::filesystem::path& caFile, const std::string& subject) {
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Certificate certificate = SelfSigned(key.get(), subject);
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(caFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    server_ = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    Listen("https", std::move(handler));
}

void LoopbackServer::Listen(std::string_view scheme, Handler handler) {
    const auto serve = [this, handler](const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method, in.path, {in.headers.begin(), in.headers.end()}, in.body};
        {
            // The lock ends before the handler runs, so a handler may call `Requests()` without a
            // deadlock. As the request is stored first, a client that has its answer can count on
            // finding it in the list.
            const std::scoped_lock lock(mutex_);
            requests_.push_back(request);
        }
        const engine::WebResponse response = handler(request);
        out.status = response.status;
        out.body = response.body;
        if (response.status / 100 == 3) out.set_header("Location", response.body);
    };
    server_->Get(".*", serve).Post(".*", serve);
    // Binding happens before the thread starts, so the port the system chose is known and `url_`
    // is complete when the constructor returns.
    url_ = fmt::format("{}://127.0.0.1:{}/", scheme, server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not begun to run does nothing.
    while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // `stop` makes `listen_after_bind` return. Without it the join would never end, and destroying
    // a thread that was not joined would terminate the program.
    server_->stop();
    thread_.join();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}
