#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "Request.h"
#include "Response.h"

namespace backend {

// What the server holds a client to. A connection costs a few kilobytes while it waits, so many idle or
// slow clients cannot starve the others; what they may send and how long they may take to send it is
// bounded.
struct HttpLimits {
    std::size_t maxConnections = 4096;   // past it a new connection is closed at once
    std::size_t headerBytes = 8 * 1024;  // request line and headers together
    // From the end of the last reply (or the connection's start) to the end of the next request's headers:
    // an idle keep-alive connection and a client that trickles its header are both let go after it.
    std::chrono::milliseconds headerTimeout{10'000};
    std::chrono::milliseconds bodyTimeout{30'000};  // to read a body once its header is in
    std::chrono::milliseconds writeTimeout{30'000};
    int workers =
        0;  // threads that run the handlers (they wait on the database); 0: one per core, at least 4
};

// An HTTP/1.1 server on Boost.Beast: the sockets are served asynchronously on two threads, the handlers
// run on a pool of workers. Bodies past their path's limit are refused (413) from the header alone,
// headers past their limit get 431, and a client that is too slow is disconnected.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;
    using BodyLimit = std::function<std::size_t(const std::string& path)>;

    HttpServer(Handler handler, BodyLimit bodyLimit, HttpLimits limits = {});
    ~HttpServer();  // stops
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds host:port (0: the system chooses) and starts serving; false with the reason in error. A server
    // starts once; the connections still open when it stops are closed when it is destroyed.
    bool Start(const std::string& host, int port, std::string& error);
    // Stops accepting, lets the requests in flight finish (up to two seconds), then closes every
    // connection. Safe to call at any time.
    void Stop();
    int Port() const;
    std::size_t Connections() const;  // open now

    struct Impl;  // the sockets' side, shared with the connections

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace backend
