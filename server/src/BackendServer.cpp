#include "backend/BackendServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

#include "Database.h"
#include "DatabaseError.h"
#include "EndpointContext.h"
#include "Router.h"
#include "endpoints/Endpoints.h"

namespace backend {

namespace {

Request ToRequest(const httplib::Request& in) {
    Request out;
    out.method = in.method;
    out.path = in.path;
    out.body = in.body;
    out.remoteAddress = in.remote_addr;
    for (const auto& [name, value] : in.params) out.params.emplace(name, value);
    // Plain fields of a multipart form count as form fields too.
    for (const auto& [name, part] : in.files) {
        if (part.filename.empty()) out.params.emplace(name, part.content);
    }
    for (const auto& [name, value] : in.headers) {
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.headers.emplace(std::move(lower), value);
    }
    return out;
}

void WriteResponse(const Response& in, httplib::Response& out) {
    out.status = in.status;
    for (const auto& [name, value] : in.headers) out.set_header(name, value);
    out.set_content(in.body, in.contentType);
}

// The address a client on this machine uses to reach a server bound to host.
std::string ClientHost(const std::string& host) {
    if (host == "0.0.0.0" || host.empty()) return "127.0.0.1";
    if (host == "::") return "[::1]";
    if (host.find(':') != std::string::npos) return "[" + host + "]";
    return host;
}

}  // namespace

struct BackendServer::Impl {
    std::unique_ptr<Database> database;
    EndpointContext context;
    Router router;
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> listenEnded{false};
    std::string host;
    int port = 0;

    explicit Impl(std::unique_ptr<Database> db) : database(std::move(db)), context{*database} {}
};

BackendServer::BackendServer() = default;

BackendServer::~BackendServer() {
    Stop();
}

bool BackendServer::Start(const std::string& host, int port, const std::string& dbPath) {
    if (_impl) throw std::logic_error("BackendServer::Start called while the server is running");
    _lastError.clear();
    if (port < 0 || port > 65535) {
        _lastError = fmt::format("port {} is out of range (0 to 65535)", port);
        return false;
    }

    std::unique_ptr<Database> database;
    try {
        database = Database::Open(dbPath);
    } catch (const DatabaseError& e) {
        _lastError = fmt::format("cannot open the back-end database '{}': {}", dbPath, e.what());
        return false;
    }
    auto impl = std::make_unique<Impl>(std::move(database));
    RegisterAllEndpoints(impl->router, impl->context);

    httplib::Server& http = impl->http;
    // httplib's default sets SO_REUSEPORT, which would let a second server bind a port already served and
    // share its clients. SO_REUSEADDR alone still allows a quick restart on the same port.
    http.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // An idle keep-alive connection holds a worker until this timeout, and Stop() waits for the workers:
    // one second keeps Stop() quick while a client still reuses its connection for requests in quick
    // succession.
    http.set_keep_alive_timeout(1);
    const auto bridge = [router = &impl->router](const httplib::Request& in, httplib::Response& out) {
        WriteResponse(router->Dispatch(ToRequest(in)), out);
    };
    http.Get(".*", bridge);
    http.Post(".*", bridge);
    http.Put(".*", bridge);
    http.Patch(".*", bridge);
    http.Delete(".*", bridge);
    http.Options(".*", bridge);
    // Router::Dispatch catches what handlers throw; this covers the bridge itself.
    http.set_exception_handler([](const httplib::Request&, httplib::Response& out, std::exception_ptr) {
        out.status = 500;
        out.set_content("internal error", "text/plain; charset=utf-8");
    });
    // Errors httplib produces by itself (a malformed request, ...) get a short text body too.
    http.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& out) {
            if (!out.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            out.set_content(fmt::format("HTTP error {}", out.status), "text/plain; charset=utf-8");
            return httplib::Server::HandlerResponse::Handled;
        }));

    int bound = port;
    const bool ok = port == 0 ? (bound = http.bind_to_any_port(host)) > 0 : http.bind_to_port(host, port);
    if (!ok) {
        _lastError = fmt::format("cannot listen on {}:{} (address in use, not permitted or not local)", host,
                                 port == 0 ? std::string("any port") : std::to_string(port));
        return false;
    }
    impl->host = host;
    impl->port = bound;

    impl->thread = std::thread([state = impl.get()] {
        state->http.listen_after_bind();
        state->listenEnded = true;
    });
    // Stop() only takes effect once the accept loop runs, so Start returns after it does.
    while (!http.is_running() && !impl->listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (impl->listenEnded) {
        impl->thread.join();
        _lastError = fmt::format("the server on {}:{} stopped as soon as it started", host, bound);
        return false;
    }
    _impl = std::move(impl);
    return true;
}

void BackendServer::Stop() {
    if (!_impl) return;
    _impl->http.stop();
    if (_impl->thread.joinable()) _impl->thread.join();
    _impl.reset();
}

bool BackendServer::Running() const {
    return _impl != nullptr && !_impl->listenEnded;
}

int BackendServer::Port() const {
    return _impl ? _impl->port : 0;
}

std::string BackendServer::Url() const {
    if (!_impl) return {};
    return fmt::format("http://{}:{}", ClientHost(_impl->host), _impl->port);
}

const std::string& BackendServer::LastError() const {
    return _lastError;
}

}  // namespace backend
