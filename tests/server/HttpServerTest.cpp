// The HTTP layer's bounds, spoken to over raw sockets so a test controls every byte: bodies past their
// limit refused from the header, oversized headers, idle and trickling clients let go, and many held
// connections that do not keep others from being served.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HttpServer.h"

namespace {

using namespace std::chrono_literals;

// One client socket, closed when it goes.
class Socket {
public:
    explicit Socket(int port) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~Socket() {
        if (_fd >= 0) ::close(_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool Connected() const { return _connected; }
    bool Send(const std::string& bytes) {
        return ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // What arrives until the server closes or nothing comes for the wait.
    std::string Receive(std::chrono::milliseconds wait = 5s) {
        std::string out;
        char buffer[4096];
        while (true) {
            pollfd p{_fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) break;
            const ssize_t n = ::recv(_fd, buffer, sizeof(buffer), 0);
            if (n <= 0) {
                _closedByPeer = true;
                break;
            }
            out.append(buffer, static_cast<std::size_t>(n));
            if (out.find("\r\n\r\n") != std::string::npos && !_readToClose) break;
        }
        return out;
    }
    // Reads until the server closes the connection (or the wait passes): true when it closed.
    bool ClosedWithin(std::chrono::milliseconds wait) {
        _readToClose = true;
        const auto until = std::chrono::steady_clock::now() + wait;
        while (!_closedByPeer && std::chrono::steady_clock::now() < until) Receive(50ms);
        return _closedByPeer;
    }

private:
    int _fd = -1;
    bool _connected = false;
    bool _closedByPeer = false;
    bool _readToClose = false;
};

std::string StatusLine(const std::string& reply) {
    return reply.substr(0, reply.find("\r\n"));
}

class HttpServerTest : public testing::Test {
protected:
    void Start(backend::HttpLimits limits = {}) {
        _server = std::make_unique<backend::HttpServer>(
            [](const backend::Request& request) {
                std::string echo = request.method + " " + request.path;
                for (const auto& [name, value] : request.params) echo += "|" + name + "=" + value;
                return backend::Response::Text(200, echo);
            },
            [](const std::string& path) -> std::size_t { return path == "/big" ? 1 << 20 : 1024; }, limits);
        std::string error;
        ASSERT_TRUE(_server->Start("127.0.0.1", 0, error)) << error;
    }
    int Port() const { return _server->Port(); }

    std::unique_ptr<backend::HttpServer> _server;
};

TEST_F(HttpServerTest, ReadsFieldsAndRefusesWhatIsPastItsBounds) {
    Start();
    struct Case {
        const char* what;
        std::string request;
        const char* status;
        const char* body;  // a part of the reply's body, or nullptr
    };
    const std::string form = "a=1&name=J%C3%BCrgen+K&empty=&flag";
    const Case cases[] = {
        {"query fields, decoded, a name alone",
         "GET /echo?GetUserData&userID=x%2By+z HTTP/1.1\r\nHost: h\r\n\r\n", "HTTP/1.1 200 OK",
         "GET /echo|GetUserData=|userID=x+y z"},
        {"form fields in the body",
         "POST /echo HTTP/1.1\r\nHost: h\r\nContent-Type: "
         "application/x-www-form-urlencoded\r\nContent-Length: " +
             std::to_string(form.size()) + "\r\n\r\n" + form,
         "HTTP/1.1 200 OK", "|a=1|empty=|flag=|name=Jürgen K"},
        {"a declared body past the path's limit, never sent",
         "POST /echo HTTP/1.1\r\nHost: h\r\nContent-Length: 536870912\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large", "too large"},
        {"a larger body where the path allows it",
         "POST /big HTTP/1.1\r\nHost: h\r\nContent-Length: 2000\r\n\r\n" + std::string(2000, 'x'),
         "HTTP/1.1 200 OK", "POST /big"},
        {"a chunked body that grows past the limit",
         "POST /echo HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n800\r\n" +
             std::string(2048, 'x') + "\r\n0\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large", "too large"},
        {"a header past 8 KiB",
         "GET /echo HTTP/1.1\r\nHost: h\r\nX-Big: " + std::string(9000, 'x') + "\r\n\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large", "too large"},
        {"HEAD keeps the length and sends no body", "HEAD /echo HTTP/1.1\r\nHost: h\r\n\r\n",
         "HTTP/1.1 200 OK", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Socket socket(Port());
        ASSERT_TRUE(socket.Connected());
        ASSERT_TRUE(socket.Send(c.request));
        std::string reply = socket.Receive();
        // The body follows the header; wait for it when it came apart.
        if (c.body != nullptr && reply.find(c.body) == std::string::npos) reply += socket.Receive(1s);
        EXPECT_EQ(StatusLine(reply), c.status);
        if (c.body != nullptr) {
            EXPECT_NE(reply.find(c.body), std::string::npos) << reply;
        }
    }
    // Not HTTP at all: the connection ends, the server goes on.
    Socket garbage(Port());
    garbage.Send("\x16\x03\x01 hello\r\n\r\n");
    EXPECT_TRUE(garbage.ClosedWithin(5s));
    Socket after(Port());
    after.Send("GET /echo HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(StatusLine(after.Receive()), "HTTP/1.1 200 OK");
}

TEST_F(HttpServerTest, LetsIdleAndTricklingClientsGo) {
    backend::HttpLimits limits;
    limits.headerTimeout = 300ms;
    Start(limits);

    Socket idle(Port());
    EXPECT_TRUE(idle.ClosedWithin(5s)) << "an idle connection is held forever";

    // A byte every 100 ms never finishes a header within the limit.
    Socket trickle(Port());
    const std::string request = "GET /echo HTTP/1.1\r\nHost: h\r\n\r\n";
    bool closed = false;
    for (std::size_t i = 0; i < request.size() && !closed; ++i) {
        closed = !trickle.Send(request.substr(i, 1));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(closed || trickle.ClosedWithin(2s)) << "a trickling client was waited for";

    // A kept-alive connection serves a second request, then goes when it idles.
    Socket kept(Port());
    kept.Send(request);
    EXPECT_EQ(StatusLine(kept.Receive()), "HTTP/1.1 200 OK");
    kept.Send(request);
    EXPECT_EQ(StatusLine(kept.Receive()), "HTTP/1.1 200 OK");
    EXPECT_TRUE(kept.ClosedWithin(5s));
}

TEST_F(HttpServerTest, ServesOthersWhileManyConnectionsAreHeldAndBoundsTheirNumber) {
    backend::HttpLimits limits;
    limits.maxConnections = 400;
    Start(limits);

    std::vector<std::unique_ptr<Socket>> held;
    for (int i = 0; i < 300; ++i) held.push_back(std::make_unique<Socket>(Port()));
    for (int i = 0; i < 14; ++i) {  // half a header each, as a slow client sends it
        held.push_back(std::make_unique<Socket>(Port()));
        held.back()->Send("GET /echo HTTP/1.1\r\nHo");
    }
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        Socket client(Port());
        ASSERT_TRUE(client.Send("GET /echo HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n"));
        EXPECT_EQ(StatusLine(client.Receive()), "HTTP/1.1 200 OK");
    }

    // Past the bound a new connection is closed at once; once some go, others are served again.
    for (int i = 0; i < 100; ++i) held.push_back(std::make_unique<Socket>(Port()));
    Socket over(Port());
    over.Send("GET /echo HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_TRUE(over.ClosedWithin(5s));
    EXPECT_LE(_server->Connections(), 400u);
    held.clear();
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (_server->Connections() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(10ms);
    Socket again(Port());
    again.Send("GET /echo HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(StatusLine(again.Receive()), "HTTP/1.1 200 OK");
}

}  // namespace
