/*
 * Runs HTTP and HTTPS requests on an io_context whose handlers run only inside calls to the
 * client, so on the caller's thread. Start checks headers and address and hands the work to an
 * HttpTransfer, which goes through Connect, OnConnected, Send, ReadHeader, OnHeader, ReadBody and
 * Complete, with Redirect leading back to Connect. A transfer ends in End, which writes the
 * outcome into the HttpRequest shared with the caller. Pending handlers hold a shared_ptr to the
 * transfer, so it outlives its operations even after the client's running list has dropped it.
 */
#include "services/HttpClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace services {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// An http or https address taken apart: where to connect and what to ask for.
struct HttpAddress {
    bool tls = false;
    std::string host;    // without the brackets of an IPv6 literal
    std::string port;    // always set: 80 or 443 unless given
    std::string target;  // path and query, "/" at the least
    std::string hostHeader;
};

namespace {

constexpr int kMaxRedirects = 10;
constexpr const char* kUserAgent = "RavudeLanes/0.1";

// Refuses the empty name, spaces, control characters and bytes outside ASCII; a colon would end
// the name early in the header line.
bool IsToken(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return c > 32 && c < 127 && c != ':' && c != '(' && c != ')' && c != ',' && c != ';' && c != '"';
    });
}

// A header line that can be sent as given: a token name and a value without line breaks.
bool ValidHeader(const std::pair<std::string, std::string>& h) {
    return IsToken(h.first) && h.second.find_first_of("\r\n") == std::string::npos &&
           h.second.find('\0') == std::string::npos;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The address, or the reason it cannot be asked.
std::variant<HttpAddress, std::string> ParseUrl(std::string_view url) {
    if (url.empty()) return std::string("no URL given");
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos) return "malformed URL \"" + std::string(url) + "\"";
    const std::string scheme = Lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https")
        return "the protocol \"" + scheme + "\" is not spoken (only http and https)";
    HttpAddress a;
    a.tls = scheme == "https";
    std::string_view rest = url.substr(colon + 3);
    // The fragment goes first: it is not part of a request, and a slash inside it must not be
    // taken for the start of the path.
    if (const size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const size_t slash = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, slash);
    a.target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    if (a.target.front() == '?') a.target.insert(a.target.begin(), '/');
    // Anything before the last @ is user info; it is dropped and goes into no header.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    std::string_view port;
    // An IPv6 literal has colons of its own, so it is handled apart from the search for the port's
    // colon: [::1]:8080 gives host ::1 and port 8080.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return "malformed URL \"" + std::string(url) + "\"";
        a.host = std::string(authority.substr(1, close - 1));
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return "malformed URL \"" + std::string(url) + "\"";
            port = authority.substr(close + 2);
        }
    } else {
        const size_t p = authority.find(':');
        a.host = std::string(authority.substr(0, p));
        if (p != std::string_view::npos) port = authority.substr(p + 1);
    }
    if (a.host.empty()) return "malformed URL \"" + std::string(url) + "\": no host";
    // The length test comes first so that stoi sees at most five digits and cannot overflow. A
    // colon with nothing after it counts as no port.
    if (!port.empty() && (port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit) ||
                          std::stoi(std::string(port)) > 65535 || std::stoi(std::string(port)) == 0))
        return "malformed URL \"" + std::string(url) + "\": bad port";
    a.port = port.empty() ? (a.tls ? "443" : "80") : std::string(port);
    const bool defaultPort = port.empty();
    const std::string shownHost = a.host.find(':') != std::string::npos ? "[" + a.host + "]" : a.host;
    a.hostHeader = defaultPort ? shownHost : shownHost + ":" + a.port;
    return a;
}

// A path with its "." and ".." segments worked out, as a browser asks for it; the query stays as it is.
std::string RemoveDotSegments(const std::string& target) {
    const size_t query = target.find('?');
    const std::string path = target.substr(0, query);
    std::vector<std::string> kept;
    // Starts past the leading slash. The loop includes the position at the very end, so a final
    // slash yields an empty last segment and /a/ stays /a/.
    size_t at = 1;
    while (at <= path.size()) {
        const size_t next = std::min(path.find('/', at), path.size());
        const std::string segment = path.substr(at, next - at);
        // At the root there is nothing to remove and the segment is ignored. At the end of the
        // path it leaves an empty segment, so /a/b/.. becomes /a/ and not /a.
        if (segment == "..") {
            if (!kept.empty()) kept.pop_back();
            if (next == path.size()) kept.emplace_back();
        } else if (segment == ".") {
            if (next == path.size()) kept.emplace_back();
        } else {
            kept.push_back(segment);
        }
        at = next + 1;
    }
    std::string out;
    for (const std::string& segment : kept) out += "/" + segment;
    if (out.empty()) out = "/";
    return query == std::string::npos ? out : out + target.substr(query);
}

// Where a redirect's Location leads from the address it answered.
std::string Resolve(const std::string& from, std::string_view location) {
    if (location.find("://") != std::string_view::npos) return std::string(location);
    const size_t schemeEnd = from.find("://");
    const size_t pathStart = from.find_first_of("/?#", schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
    const std::string origin = from.substr(0, pathStart);
    // Must come before the test for a single slash, which would read the host as a path. Only the
    // scheme and its colon are taken over.
    if (location.substr(0, 2) == "//") return from.substr(0, schemeEnd + 1) + std::string(location);
    if (!location.empty() && location.front() == '/')
        return origin + RemoveDotSegments(std::string(location));
    std::string base = pathStart == std::string::npos ? "/" : from.substr(pathStart);
    // The query is cut before the search for the last slash, since it may hold slashes itself.
    base = base.substr(0, base.find_first_of("?#"));
    if (base.empty() || base.front() != '/') base = "/" + base;
    return origin + RemoveDotSegments(base.substr(0, base.rfind('/') + 1) + std::string(location));
}

}  // namespace

// One running request: its connection, the reply being read, and the timers that bound it. Every
// handler checks `finished`, so whatever completes after an end (a timeout, a cancel) does nothing.
struct HttpTransfer : std::enable_shared_from_this<HttpTransfer> {
    using Plain = beast::tcp_stream;
    using Secure = beast::ssl_stream<beast::tcp_stream>;

    HttpTransfer(asio::io_context& io, std::function<asio::ssl::context*()> tls,
                 std::shared_ptr<HttpRequest> r, HttpHeaders h, std::string b,
                 std::chrono::milliseconds total, std::chrono::milliseconds connect)
        : io(io),
          tls(tls),
          request(std::move(r)),
          headers(std::move(h)),
          body(std::move(b)),
          totalLimit(total),
          connectLimit(connect),
          resolver(io),
          deadline(io),
          connectDeadline(io) {}

    asio::io_context& io;
    std::function<asio::ssl::context*()> tls;  // made on the first https address
    std::shared_ptr<HttpRequest> request;
    HttpHeaders headers;
    // The encoded form, kept after sending because a 307 or 308 redirect sends it again.
    std::string body;
    HttpRequest::Method method = HttpRequest::Method::Get;
    std::string url;
    HttpAddress address;
    int redirects = 0;
    std::chrono::milliseconds totalLimit, connectLimit;

    tcp::resolver resolver;
    // deadline spans the whole request, redirects included. connectDeadline starts anew for each
    // connection and covers name lookup and connecting, not the TLS handshake.
    asio::steady_timer deadline, connectDeadline;
    // Connect sets one of the two streams; the later steps test secure to know which one to use.
    std::optional<Plain> plain;
    std::optional<Secure> secure;
    // Bytes read past the header wait here for the body reads, so one buffer serves the whole
    // reply.
    beast::flat_buffer buffer;
    // async_write works on this message in place, so it must stay alive and unchanged until the
    // write completes.
    http::request<http::string_body> outgoing;
    // Made anew for each reply, since a parser reads one message only.
    std::optional<http::response_parser<http::string_body>> parser;
    bool finished = false;

    beast::tcp_stream& Tcp() { return secure ? beast::get_lowest_layer(*secure) : *plain; }

    // Called once, on a transfer already owned by a shared_ptr: shared_from_this needs that, so
    // this work cannot move into the constructor.
    void Begin(HttpRequest::Method m, std::string u) {
        method = m;
        url = std::move(u);
        auto self = shared_from_this();
        deadline.expires_after(totalLimit);
        deadline.async_wait([self](error_code ec) {
            // Cancelling the timer also calls this handler, with an error; only a real expiry ends
            // the request.
            if (!ec)
                self->End(HttpRequest::Outcome::TransportError,
                          "timed out after " + std::to_string(self->totalLimit.count()) + " ms");
        });
        Connect();
    }

    // Resolves and connects to the current address (again after a redirect).
    void Connect() {
        // Start has already parsed the first address; parsing here gives a redirect's address the
        // same checks.
        auto parsed = ParseUrl(url);
        if (auto* reason = std::get_if<std::string>(&parsed))
            return End(HttpRequest::Outcome::TransportError, *reason);
        address = std::get<HttpAddress>(parsed);
        asio::ssl::context* context = address.tls ? tls() : nullptr;
        if (address.tls && !context)
            return End(HttpRequest::Outcome::TransportError, "https is unavailable: TLS did not start");
        // Each connection gets a new stream, as a TLS stream carries the state of its handshake
        // and cannot start over on another host.
        plain.reset();
        secure.reset();
        if (context)
            secure.emplace(io, *context);
        else
            plain.emplace(io);
        auto self = shared_from_this();
        connectDeadline.expires_after(connectLimit);
        connectDeadline.async_wait([self](error_code ec) {
            if (!ec && !self->finished)
                self->End(HttpRequest::Outcome::TransportError,
                          "connection to " + self->address.host + " timed out after " +
                              std::to_string(self->connectLimit.count()) + " ms");
        });
        resolver.async_resolve(
            address.host, address.port, [self](error_code ec, tcp::resolver::results_type found) {
                // The request may have ended while this handler was queued; going on would open a
                // connection nobody waits for.
                if (self->finished) return;
                if (ec)
                    return self->End(HttpRequest::Outcome::TransportError,
                                     "could not resolve host " + self->address.host + ": " + ec.message());
                self->Tcp().async_connect(
                    found, [self](error_code ec2, const tcp::endpoint&) { self->OnConnected(ec2); });
            });
    }

    void OnConnected(error_code ec) {
        if (finished) return;
        if (ec)
            return End(
                HttpRequest::Outcome::TransportError,
                "failed to connect to " + address.host + " port " + address.port + ": " + ec.message());
        // From here on only the total deadline bounds the request.
        connectDeadline.cancel();
        if (!secure) return Send();
        // The name travels in the first handshake message, where a server with several
        // certificates picks one by it, so it must be set before the handshake.
        if (!SSL_set_tlsext_host_name(secure->native_handle(), address.host.c_str()))
            return End(HttpRequest::Outcome::TransportError, "TLS: cannot name the host " + address.host);
        // Set on the stream and not on the shared context, because the host to check differs
        // between requests. A certificate that fails the chain or name check makes the handshake
        // fail.
        secure->set_verify_mode(asio::ssl::verify_peer);
        secure->set_verify_callback(asio::ssl::host_name_verification(address.host));
        auto self = shared_from_this();
        secure->async_handshake(asio::ssl::stream_base::client, [self](error_code ec2) {
            if (self->finished) return;
            if (ec2)
                return self->End(HttpRequest::Outcome::TransportError,
                                 "TLS handshake failed: " + ec2.message());
            self->Send();
        });
    }

    void Send() {
        const http::verb verb = method == HttpRequest::Method::Head   ? http::verb::head
                                : method == HttpRequest::Method::Post ? http::verb::post
                                                                      : http::verb::get;
        // Starts from an empty message, so a GET that follows a redirected form keeps neither the
        // body nor the content type of the POST.
        outgoing = {};
        outgoing.method(verb);
        outgoing.target(address.target);
        outgoing.version(11);
        outgoing.set(http::field::host, address.hostHeader);
        outgoing.set(http::field::user_agent, kUserAgent);
        outgoing.set(http::field::accept, "*/*");
        outgoing.set(http::field::connection, "close");
        if (method == HttpRequest::Method::Post) {
            outgoing.set(http::field::content_type, "application/x-www-form-urlencoded");
            outgoing.body() = body;
        }
        // Comes after the defaults because set replaces a field of the same name: a caller's
        // User-Agent wins over the one above.
        for (auto& [name, value] : headers) outgoing.set(name, value);
        // Works out Content-Length from the body, so it has to follow the last change to it.
        outgoing.prepare_payload();
        auto self = shared_from_this();
        auto written = [self](error_code ec, size_t) {
            if (self->finished) return;
            if (ec) return self->End(HttpRequest::Outcome::TransportError, "send failed: " + ec.message());
            self->ReadHeader();
        };
        if (secure)
            http::async_write(*secure, outgoing, written);
        else
            http::async_write(*plain, outgoing, written);
    }

    void ReadHeader() {
        parser.emplace();
        // Beast's default limit would break off large bodies; this lifts it. Headers stay bounded,
        // at 64 KB.
        parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        parser->header_limit(64 * 1024);
        // A reply to HEAD may announce a length but brings no body; without skip the parser would
        // wait for one.
        if (method == HttpRequest::Method::Head) parser->skip(true);
        auto self = shared_from_this();
        auto read = [self](error_code ec, size_t) {
            if (self->finished) return;
            if (ec) return self->End(HttpRequest::Outcome::TransportError, "no reply: " + ec.message());
            self->OnHeader();
        };
        if (secure)
            http::async_read_header(*secure, buffer, *parser, read);
        else
            http::async_read_header(*plain, buffer, *parser, read);
    }

    void OnHeader() {
        const auto& reply = parser->get();
        request->statusCode_ = static_cast<long>(reply.result_int());
        // Only the last reply's headers are kept (after a redirect).
        request->responseHeaders_.clear();
        // A header sent several times, such as Set-Cookie, stays as several entries.
        for (const auto& field : reply)
            request->responseHeaders_.emplace_back(std::string(field.name_string()),
                                                   std::string(field.value()));
        if (const int code = reply.result_int();
            code == 301 || code == 302 || code == 303 || code == 307 || code == 308) {
            const auto location = reply.find(http::field::location);
            // A redirect status without a Location falls through and is read as an ordinary reply,
            // which Complete reports as HttpError.
            if (location != reply.end()) return Redirect(code, std::string(location->value()));
        }
        // A chunked reply, or one that ends with the connection, announces no length, and
        // bytesTotal_ stays unset. A HEAD reply's length is left out because those bytes will not
        // come.
        if (method != HttpRequest::Method::Head)
            if (auto length = parser->content_length()) request->bytesTotal_ = static_cast<int64_t>(*length);
        ReadBody();
    }

    void Redirect(int code, const std::string& location) {
        // Ten redirects are followed and the eleventh ends the request, so a loop of addresses
        // cannot go on until the deadline.
        if (++redirects > kMaxRedirects)
            return End(HttpRequest::Outcome::TransportError,
                       "too many redirects (more than " + std::to_string(kMaxRedirects) + ")");
        // A 303, or a 301/302 after a form, asks again with GET and without the form, as browsers do.
        if (code == 303 || ((code == 301 || code == 302) && method == HttpRequest::Method::Post)) {
            // 307 does not come here, nor does 308: they keep the method and the form.
            method = HttpRequest::Method::Get;
            body.clear();
        }
        // Resolved against the address just asked, not the first one, so a chain of relative
        // locations works.
        url = Resolve(url, location);
        CloseStream();
        // Leftover bytes belong to the old connection and would be read as the start of the next
        // reply.
        buffer.clear();
        request->bytesTotal_.reset();
        Connect();
    }

    void ReadBody() {
        // The parser is already done for HEAD, a 204 or a length of 0; another read would wait for
        // bytes that are not coming.
        if (parser->is_done()) return Complete();
        auto self = shared_from_this();
        auto read = [self](error_code ec, size_t) {
            if (self->finished) return;
            self->request->bytesReceived_ = static_cast<int64_t>(self->parser->get().body().size());
            if (ec == http::error::end_of_stream && self->parser->is_done()) return self->Complete();
            if (ec)
                return self->End(HttpRequest::Outcome::TransportError,
                                 "the reply broke off: " + ec.message());
            self->ReadBody();
        };
        if (secure)
            http::async_read_some(*secure, buffer, *parser, read);
        else
            http::async_read_some(*plain, buffer, *parser, read);
    }

    void Complete() {
        // Error statuses get their body too, so the text sent with a 404 is kept.
        request->body_ = std::move(parser->get().body());
        request->bytesReceived_ = static_cast<int64_t>(request->body_.size());
        const long code = request->statusCode_;
        if (code >= 200 && code < 300)
            End(HttpRequest::Outcome::Success, {});
        else
            End(HttpRequest::Outcome::HttpError, "HTTP " + std::to_string(code));
    }

    void CloseStream() {
        // The socket may never have been opened or may be closed already, so errors do not matter
        // here.
        error_code ignored;
        if (plain) plain->socket().close(ignored);
        if (secure) beast::get_lowest_layer(*secure).socket().close(ignored);
    }

    // Ends the request once: its outcome, and nothing of the connection left running.
    void End(HttpRequest::Outcome outcome, std::string error) {
        if (finished) return;
        // Set before the cancels below, so that the handlers they abort find it and return.
        finished = true;
        // OnHeader may have stored a status already. A reply that timed out halfway through its
        // body goes from 200 back to 0, so it does not look answered.
        if (outcome != HttpRequest::Outcome::Success && outcome != HttpRequest::Outcome::HttpError)
            request->statusCode_ = 0;
        request->Finish(outcome, std::move(error));
        // The cancels only ask for the abort; the handlers still run later, from the io_context,
        // and keep the transfer alive until then.
        deadline.cancel();
        connectDeadline.cancel();
        resolver.cancel();
        CloseStream();
    }
};

struct HttpClient::Impl {
    // Declared first and so destroyed last: the sockets, timers and resolvers of the transfers
    // refer to it.
    asio::io_context io;
    std::optional<asio::ssl::context> tls;
    std::vector<std::shared_ptr<HttpTransfer>> running;

    // Makes the TLS context on first use and shares it between requests. On failure it returns
    // null and tls stays empty, so the next https request tries again.
    asio::ssl::context* Tls() {
        if (!tls) {
            try {
                tls.emplace(asio::ssl::context::tls_client);
            } catch (const std::exception&) {
                return nullptr;
            }
            error_code ec;
            tls->set_default_verify_paths(ec);
        }
        return &*tls;
    }

    // Runs what is ready and forgets the requests that ended.
    void Step() {
        io.poll();
        // A context that ran out of work counts as stopped, and later polls would return at once
        // without running anything.
        if (io.stopped()) io.restart();
        std::erase_if(running, [](const auto& t) { return t->finished; });
    }

    ~Impl() {
        // Callers may still hold these requests; ending them here keeps them from looking
        // unfinished for ever.
        for (auto& t : running) t->End(HttpRequest::Outcome::Cancelled, "cancelled");
        // The aborted operations hand their handlers back before the connections go.
        io.restart();
        io.poll();
        running.clear();
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

// Stands after Impl because a unique_ptr needs the complete type where it deletes it.
HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, const HttpHeaders& headers) {
    return Start(HttpRequest::Method::Get, url, headers, {});
}

std::shared_ptr<HttpRequest> HttpClient::Head(const std::string& url, const HttpHeaders& headers) {
    return Start(HttpRequest::Method::Head, url, headers, {});
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url, const HttpFields& fields,
                                                  const HttpHeaders& headers) {
    return Start(HttpRequest::Method::Post, url, headers, EncodeForm(fields));
}

// A bad header or address is not thrown: the caller gets a request already finished with
// TransportError, which does not enter the running list and needs no Poll.
std::shared_ptr<HttpRequest> HttpClient::Start(HttpRequest::Method method, const std::string& url,
                                               const HttpHeaders& headers, std::string body) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(method, url));
    for (auto& h : headers) {
        if (!ValidHeader(h)) {
            request->Finish(HttpRequest::Outcome::TransportError,
                            "invalid request header \"" + h.first + "\"");
            return request;
        }
    }
    auto parsed = ParseUrl(url);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        request->Finish(HttpRequest::Outcome::TransportError, *reason);
        return request;
    }
    // A plain pointer is enough, as Impl ends its transfers before it goes.
    Impl* impl = impl_.get();
    auto transfer = std::make_shared<HttpTransfer>(
        impl_->io, [impl] { return impl->Tls(); }, request, headers, std::move(body), timeout_,
        connectTimeout_);
    impl_->running.push_back(transfer);
    transfer->Begin(method, url);
    return request;
}

// Runs what is ready and returns without waiting. Started requests stand still unless this or
// WaitBlocking is called again and again.
void HttpClient::Poll() {
    if (impl_->running.empty()) return;
    impl_->Step();
}

void HttpClient::Cancel(const std::shared_ptr<HttpRequest>& request) {
    for (auto& t : impl_->running) {
        if (t->request != request || t->finished) continue;
        t->End(HttpRequest::Outcome::Cancelled, "cancelled");
        // Runs the aborted handlers and erases the transfer from the list being walked, so the
        // loop must be left right after it.
        impl_->Step();
        return;
    }
}

size_t HttpClient::RunningCount() const {
    // Ended transfers stay in the list until the next Step, so its size alone could count too
    // many.
    return static_cast<size_t>(std::count_if(impl_->running.begin(), impl_->running.end(),
                                             [](const auto& t) { return !t->finished; }));
}

// True means done, not successful: the outcome may still be an error. When the time runs out the
// request is cancelled and the answer is false. Other running requests move on meanwhile too. The
// request must not be null.
bool HttpClient::WaitBlocking(const std::shared_ptr<HttpRequest>& request,
                              std::chrono::milliseconds maxWait) {
    auto owned = [&] {
        return std::any_of(impl_->running.begin(), impl_->running.end(),
                           [&](auto& t) { return t->request == request; });
    };
    const auto deadline = std::chrono::steady_clock::now() + maxWait;
    while (!request->Done()) {
        if (!owned()) return false;  // another client's request: nothing here moves it
        // Short waits let the time limit be checked even when nothing arrives. With a maxWait of 0
        // the request still gets one such round.
        impl_->io.run_one_for(std::chrono::milliseconds(20));
        impl_->Step();
        if (request->Done()) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            Cancel(request);
            return false;
        }
    }
    return true;
}

// Joins the fields in their given order; a space becomes %20, not a plus sign. Code = "A b" and
// UserID = "7" give Code=A%20b&UserID=7.
std::string HttpClient::EncodeForm(const HttpFields& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto encode = [](std::string& out, const std::string& text) {
        // unsigned char keeps c >> 4 within 0 to 15 for bytes from 128 up: the UTF-8 bytes C3 A9
        // become %C3%A9.
        for (unsigned char c : text) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '.' || c == '_' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
    };
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '&';
        encode(out, fields[i].first);
        out += '=';
        encode(out, fields[i].second);
    }
    return out;
}

}  // namespace services
