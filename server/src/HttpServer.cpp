/*
 * Accepts connections and runs each as a Session that loops through reading a header, reading a
 * body, calling the handler and writing the reply. Socket work runs on two io threads, with a
 * strand per connection; handlers run on a worker pool and post their response back to the strand.
 * Sessions share the server's Impl, whose atomic counters limit the connections and let Stop wait
 * for running handlers. Start must create the pool before it accepts, and Stop must end the io
 * threads before it joins the pool.
 */
#include "HttpServer.h"

#include <fmt/format.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "Text.h"

namespace backend {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Splits before decoding, so an encoded '&' or '=' stays part of its name or value. "a=1&&b" gives
// a with "1" and b with an empty value; the empty pair is skipped.
void AddFields(std::string_view text, std::multimap<std::string, std::string>& out) {
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            out.emplace(UrlDecode(pair.substr(0, eq), true),
                        eq == std::string_view::npos ? std::string() : UrlDecode(pair.substr(eq + 1), true));
        }
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Std(beast::string_view text) {
    return {text.data(), text.size()};
}

// Cuts at '?' before decoding, so an encoded "%3F" stays in the path. The body limit and the
// request's path both come from here, so they cannot disagree.
std::string PathOf(std::string_view target) {
    return UrlDecode(target.substr(0, target.find('?')), false);
}

}  // namespace

struct HttpServer::Impl {
    Handler handler;
    BodyLimit bodyLimit;
    HttpLimits limits;
    std::atomic<std::size_t> connections{0};
    std::atomic<int> inFlight{0};
    std::atomic<bool> stopping{false};
    // Declared before the contexts, so it outlives every session they destroy.
    asio::io_context io;
    // Empty until Start gets past binding, and still set after Stop, which is how Start knows that
    // the server has been used.
    std::optional<asio::thread_pool> workers;
    tcp::acceptor acceptor{io};
    std::vector<std::thread> threads;
    int port = 0;

    void Accept();
};

namespace {

// Owned only by the callbacks it has pending: each captures self, and when the last one ends
// without starting another, the session is destroyed and its connection is no longer counted. Its
// fields need no lock, because they are touched only on the connection's strand.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, HttpServer::Impl& server) : _stream(std::move(socket)), _server(server) {
        boost::system::error_code ec;
        // Fails when the client has already gone; _remote then stays empty.
        const tcp::endpoint remote = _stream.socket().remote_endpoint(ec);
        if (!ec) _remote = remote.address().to_string();
    }
    ~Session() { --_server.connections; }

    // Separate from the constructor because shared_from_this() works only once a shared_ptr owns
    // the session.
    void Run() {
        asio::dispatch(_stream.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
    }

private:
    void ReadHeader() {
        // A parser takes a single message, so each request gets a new one; _buffer is kept, as it
        // may already hold the start of the next request.
        _parser.emplace();
        _parser->header_limit(static_cast<std::uint32_t>(_server.limits.headerBytes));
        // The path's own limit is set once the header names the path; until then the parser must not judge
        // a declared length by its default.
        _parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        _stream.expires_after(_server.limits.headerTimeout);
        http::async_read_header(
            _stream, _buffer, *_parser,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnHeader(ec); });
    }

    void OnHeader(beast::error_code ec) {
        if (ec == http::error::header_limit) return Refuse(431, "the request header is too large");
        if (ec == http::error::body_limit) return Refuse(413, "the request body is too large");
        if (ec) return Close();  // the client left, timed out, or sent something that is not HTTP
        const std::size_t limit = _server.bodyLimit(PathOf(Std(_parser->get().target())));
        // With a limit of 1000, a declared length of 5000 is refused before the body is read. A
        // chunked body declares no length, so the parser's own limit set below stops it while it
        // arrives.
        if (_parser->content_length() && *_parser->content_length() > limit) {
            return Refuse(413, "the request body is too large");
        }
        _parser->body_limit(limit);
        // A request without a body is complete once its header is in and needs neither a read nor
        // the body timer.
        if (_parser->is_done()) return OnRequest();
        _stream.expires_after(_server.limits.bodyTimeout);
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) {
                             if (ec == http::error::body_limit)
                                 return self->Refuse(413, "the request body is too large");
                             if (ec) return self->Close();
                             self->OnRequest();
                         });
    }

    void OnRequest() {
        // The handler's time is not held against the client; Write sets the next timeout.
        _stream.expires_never();
        http::request<http::string_body> message = _parser->release();
        // Kept in fields because the message is gone by the time Write builds the reply.
        _version = message.version();
        _keepAlive = message.keep_alive();
        _head = message.method() == http::verb::head;

        Request request;
        request.method = std::string(Std(message.method_string()));
        const std::string_view target = Std(message.target());
        request.path = PathOf(target);
        if (const std::size_t q = target.find('?'); q != std::string_view::npos) {
            AddFields(target.substr(q + 1), request.params);
        }
        for (const auto& field : message)
            request.headers.emplace(Lower(Std(field.name_string())), std::string(Std(field.value())));
        const auto type = message.find(http::field::content_type);
        // Matches the start only, so a type followed by "; charset=UTF-8" counts as a form too.
        if (type != message.end() &&
            Lower(Std(type->value())).rfind("application/x-www-form-urlencoded", 0) == 0) {
            // Form fields go in after the query's, and Request::Param takes the last of equal
            // names, so the form wins: "?id=1" with the body "id=2" gives "2". This must run
            // before the body is moved away below.
            AddFields(message.body(), request.params);
        }
        request.body = std::move(message.body());
        request.remoteAddress = _remote;

        ++_server.inFlight;
        // Handlers may block on the database, so they run on the pool and leave the two io threads
        // free for other connections.
        asio::post(*_server.workers, [self = shared_from_this(), request = std::move(request)]() {
            Response response;
            try {
                response = self->_server.handler(request);
            } catch (...) {
                response = Response::Text(500, "internal error");
            }
            // The stream may be used only on its strand, so the worker posts the response there
            // instead of writing it.
            asio::post(self->_stream.get_executor(), [self, response = std::move(response)]() mutable {
                self->Write(std::move(response), false);
            });
            // Lowered after the reply is posted, so a count of zero means no handler still has one
            // to hand over.
            --self->_server.inFlight;
        });
    }

    // A refusal from the header alone: the body, if any, is never read, so the connection ends after it.
    void Refuse(int status, const char* text) {
        // When no header could be parsed, the reply falls back to 11, which is HTTP/1.1.
        _version = _parser && _parser->is_header_done() ? _parser->get().version() : 11;
        _head = false;
        Write(Response::Text(status, text), true);
    }

    void Write(Response response, bool close) {
        // async_write returns before the bytes are sent, so the message is shared with the
        // callback, which keeps it alive until then.
        auto message = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(response.status), _version);
        message->set(http::field::server, "ravude-backend");
        message->set(http::field::content_type, response.contentType);
        // set() replaces a field of the same name, so a handler's header wins over the two set
        // above.
        for (const auto& [name, value] : response.headers) message->set(name, value);
        message->body() = std::move(response.body);
        message->prepare_payload();
        if (_head) message->body().clear();  // the length of the GET reply stays in the header
        message->keep_alive(_keepAlive && !close && !_server.stopping);
        _stream.expires_after(_server.limits.writeTimeout);
        http::async_write(_stream, *message,
                          [self = shared_from_this(), message](beast::error_code ec, std::size_t) {
                              if (ec || !message->keep_alive()) return self->Close();
                              // The next request is read only after this reply is written, so
                              // _version, _keepAlive and _head belong to one request at a time.
                              self->ReadHeader();
                          });
    }

    // Starts no further operation, so the session ends once the calling callback returns. Errors
    // are ignored because the socket may already be closed, as after a timeout.
    void Close() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _stream.close();
    }

    beast::tcp_stream _stream;
    HttpServer::Impl& _server;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    std::string _remote;
    unsigned _version = 11;
    bool _keepAlive = false;
    bool _head = false;
};

}  // namespace

void HttpServer::Impl::Accept() {
    // Two threads run io, so each socket gets a strand that keeps its callbacks from running at
    // the same time.
    acceptor.async_accept(asio::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
        // Returning without another Accept() ends the accept chain when the server stops.
        if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
        if (!ec) {
            // Only one accept is pending at a time and only this callback raises the count, so
            // testing and then adding cannot pass the limit. A connection over it is closed
            // without an HTTP reply.
            if (connections.load() >= limits.maxConnections) {
                beast::error_code ignored;
                socket.close(ignored);
            } else {
                ++connections;
                std::make_shared<Session>(std::move(socket), *this)->Run();
            }
        }
        // Other accept errors also reach this call, so one failed accept does not end listening.
        Accept();
    });
}

HttpServer::HttpServer(Handler handler, BodyLimit bodyLimit, HttpLimits limits)
    : _impl(std::make_unique<Impl>()) {
    _impl->handler = std::move(handler);
    _impl->bodyLimit = std::move(bodyLimit);
    _impl->limits = limits;
}

HttpServer::~HttpServer() {
    Stop();
}

bool HttpServer::Start(const std::string& host, int port, std::string& error) {
    Impl& s = *_impl;
    // Refuses a second start while running and also after Stop. A start that failed to bind set
    // neither member, so it may be tried again.
    if (!s.threads.empty() || s.workers) throw std::logic_error("HttpServer::Start: a server starts once");
    beast::error_code ec;
    asio::ip::address address = asio::ip::make_address(host.empty() ? "0.0.0.0" : host, ec);
    if (ec) {
        // The host is not an address literal, so it is looked up as a name such as "localhost";
        // only the first address found is bound.
        tcp::resolver resolver(s.io);
        const auto found = resolver.resolve(host, "", ec);
        if (ec || found.empty()) {
            error = fmt::format("cannot listen on {}:{} (the host name does not resolve)", host, port);
            return false;
        }
        address = found.begin()->endpoint().address();
    }
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    const auto fail = [&] {
        error = fmt::format("cannot listen on {}:{} (address in use, not permitted or not local)", host,
                            port == 0 ? std::string("any port") : std::to_string(port));
        beast::error_code ignored;
        s.acceptor.close(ignored);
        return false;
    };
    s.acceptor.open(endpoint.protocol(), ec);
    if (ec) return fail();
    // SO_REUSEADDR allows a quick restart on the same port; no SO_REUSEPORT, which would let a second
    // server bind a port already served and share its clients.
    s.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    s.acceptor.bind(endpoint, ec);
    if (ec) return fail();
    s.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return fail();
    // Asks the socket for its port, since a requested 0 has by now been replaced by the system's
    // choice.
    s.port = s.acceptor.local_endpoint().port();

    // hardware_concurrency() may return 0, so the minimum covers that too: 0 or 2 cores give 4
    // threads, 16 give 16. A positive setting is used as it is, even 1.
    const int workers = s.limits.workers > 0
                            ? s.limits.workers
                            : std::max(4, static_cast<int>(std::thread::hardware_concurrency()));
    s.workers.emplace(static_cast<std::size_t>(workers));
    // Must come before the threads start: run() returns at once when io has no work, and the
    // pending accept is that work.
    s.Accept();
    for (int i = 0; i < 2; ++i) s.threads.emplace_back([&s] { s.io.run(); });
    return true;
}

void HttpServer::Stop() {
    Impl& s = *_impl;
    if (s.threads.empty()) return;
    // From here on replies are marked to close their connection instead of waiting for another
    // request.
    s.stopping = true;
    // Closed from an io thread, where the accept callback runs, not from the caller's thread.
    asio::post(s.io, [&s] {
        beast::error_code ignored;
        s.acceptor.close(ignored);
    });
    // io keeps running during this wait, so finished handlers can still get their replies out.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (s.inFlight.load() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The io threads are joined first, so no session can post more work to the pool. The pool's
    // join then waits for every handler already posted, with no time limit, so Stop can take
    // longer than two seconds, but no handler runs once it returns.
    s.io.stop();
    for (std::thread& t : s.threads) t.join();
    s.threads.clear();
    s.workers->join();
    s.port = 0;
}

int HttpServer::Port() const {
    return _impl->port;
}

std::size_t HttpServer::Connections() const {
    // May stay above zero after Stop, since callbacks left in io hold their sessions until Impl is
    // destroyed.
    return _impl->connections.load();
}

}  // namespace backend
