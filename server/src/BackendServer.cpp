/*
 * Builds and tears down the running back end: Start opens the database, registers the endpoints on
 * a router and puts an HTTP server in front of it. These parts live in one Impl, and whether _impl
 * is set is what the other methods read as running. When Start returns false, the half-built parts
 * are dropped and _lastError holds the reason.
 */
#include "backend/BackendServer.h"

#include <fmt/format.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

#include "Crypto.h"
#include "Database.h"
#include "DatabaseError.h"
#include "EndpointContext.h"
#include "HttpServer.h"
#include "Router.h"
#include "endpoints/Endpoints.h"
#include "storage/Dialect.h"

namespace backend {

namespace {

// The address a client on this machine uses to reach a server bound to host.
std::string ClientHost(const std::string& host) {
    if (host == "0.0.0.0" || host.empty()) return "127.0.0.1";
    if (host == "::") return "[::1]";
    // An IPv6 literal needs brackets to keep its colons apart from the port's: "fe80::1" becomes
    // "[fe80::1]".
    if (host.find(':') != std::string::npos) return "[" + host + "]";
    return host;
}

}  // namespace

// Members are destroyed in reverse order, so the HTTP server goes first, while the router, context
// and database its handlers use still exist.
struct BackendServer::Impl {
    std::unique_ptr<Database> database;
    EndpointContext context;
    Router router;
    std::unique_ptr<HttpServer> http;
    std::string host;
    int port = 0;

    Impl(std::unique_ptr<Database> db, const Options& options)
        : database(std::move(db)),
          context{*database,
                  {options.testAccounts, options.sessionSeconds},
                  options.clock,
                  options.adminKey.empty() ? std::string() : Sha256Hex(options.adminKey)} {
        if (!context.now) {
            context.now = [] {
                return std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                    .count();
            };
        }
    }
};

BackendServer::BackendServer() = default;

BackendServer::~BackendServer() {
    Stop();
}

bool BackendServer::Start(const std::string& host, int port, const std::string& dbPath) {
    if (_impl) throw std::logic_error("BackendServer::Start called while the server is running");
    _lastError.clear();
    // HttpServer casts the port to 16 bits, where 65536 would become 0 and bind a port of the
    // system's choice.
    if (port < 0 || port > 65535) {
        _lastError = fmt::format("port {} is out of range (0 to 65535)", port);
        return false;
    }

    std::unique_ptr<Database> database;
    try {
        database = Database::Open(dbPath);
    } catch (const DatabaseError& e) {
        // A PostgreSQL URL can hold a password, so the raw dbPath stays out of the message.
        _lastError = fmt::format("cannot open the back-end database '{}': {}",
                                 storage::RedactedLocation(dbPath), e.what());
        return false;
    }
    auto impl = std::make_unique<Impl>(std::move(database), _options);
    RegisterAllEndpoints(impl->router, impl->context);

    HttpLimits limits;
    limits.workers = _options.workers;
    // The lambdas point into the heap-allocated Impl, which does not move when the unique_ptr is
    // handed to _impl below.
    impl->http = std::make_unique<HttpServer>(
        [router = &impl->router](const Request& request) { return router->Dispatch(request); },
        [router = &impl->router](const std::string& path) { return router->BodyLimit(path); }, limits);
    if (!impl->http->Start(host, port, _lastError)) return false;
    impl->host = host;
    impl->port = impl->http->Port();
    _impl = std::move(impl);
    return true;
}

void BackendServer::Stop() {
    if (!_impl) return;
    // Waits for the handlers to end before reset() frees the database they use.
    _impl->http->Stop();
    _impl.reset();
}

bool BackendServer::Running() const {
    return _impl != nullptr;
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
