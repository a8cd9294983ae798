/*
 * Drives an HTTP client against a real server inside the test process, so replies, redirects,
 * timeouts and refusals go over actual sockets without outside network access. The server runs on
 * threads of its own, while the tests start requests on the client and then wait for, poll or
 * cancel them. Each test gets a fresh server and client from the fixture. Some handlers send back
 * what they received, so a test can check what went over the wire.
 */
#include "services/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace services {
namespace {

using namespace std::chrono_literals;

// A cpp-httplib server on 127.0.0.1 at a port the system picks, with the handlers the tests talk to.
class LocalServer {
public:
    // Handlers are registered before the listening thread starts, and the constructor returns only
    // once the server runs, so a test can connect at once.
    LocalServer() {
        server_.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            res.set_header("X-Reply", req.get_header_value("X-Test"));
            res.set_content("hello", "text/plain");
        });
        // X-First is sent on this reply alone, so finding it in the result would mean headers of
        // an earlier hop were kept.
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-First", "1");
            res.set_redirect("/echo");
        });
        // Resolved against /sub/, the .. leads to the root, so the target is /echo.
        server_.Get("/sub/relative", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("../echo?from=relative");
        });
        server_.Get("/loop",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        // Replies with the raw body, then each field as the server decoded it, one a line.
        server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            std::string reply = req.body;
            for (const char* name : {"b", "a", "c"}) reply += "\n" + req.get_param_value(name);
            res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
            res.set_content(reply, "text/plain");
        });
        server_.Get("/sized", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(200000, 'z'), "application/octet-stream");
        });
        server_.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            // A chunked reply carries no Content-Length; it ends at done() after 10 writes of 10
            // bytes, 100 in all.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                for (int i = 0; i < 10; ++i) sink.write("0123456789", 10);
                sink.done();
                return true;
            });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Holds the reply until the destructor sets release_, for at most 10 seconds. The
            // predicate covers false wakeups and a release that came before the wait.
            released_.wait_for(lock, 10s, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        // Binding here, before the thread starts, fixes port_ before a test can call Url.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }

    ~LocalServer() {
        {
            // Slow handlers are released before the join, which waits for them and could otherwise
            // last up to their 10 seconds. Setting the flag under the mutex keeps a handler from
            // missing the notification between its check and its wait.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Atomic because handlers add to it on server threads while a test reads it.
    std::atomic<int> hits{0};

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

class HttpClientTest : public testing::Test {
protected:
    std::shared_ptr<HttpRequest> Wait(std::shared_ptr<HttpRequest> request) {
        EXPECT_TRUE(client.WaitBlocking(request, 10s));
        return request;
    }

    // Members are destroyed in reverse order, so the client goes first, while the server still
    // runs.
    LocalServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetSendsExtraHeadersAndReadsTheReply) {
    auto r = Wait(client.Get(server.Url("/echo"), {{"X-Test", "abc 123"}}));
    ASSERT_TRUE(r->Ok()) << r->Error();
    EXPECT_EQ(r->GetOutcome(), HttpRequest::Outcome::Success);
    EXPECT_EQ(r->StatusCode(), 200);
    EXPECT_EQ(r->Body(), "hello");
    EXPECT_EQ(r->Error(), "");
    EXPECT_EQ(r->ResponseHeader("x-reply"), "abc 123");
    EXPECT_EQ(r->ResponseHeader("Content-Type"), "text/plain");
    EXPECT_FALSE(r->ResponseHeader("X-Missing"));
    EXPECT_EQ(r->BytesReceived(), 5);
    EXPECT_EQ(r->DownloadProgress(), 1.0f);
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndOnlyTheLastReplysHeadersKept) {
    auto r = Wait(client.Get(server.Url("/redirect"), {{"X-Test", "t"}}));
    ASSERT_TRUE(r->Ok()) << r->Error();
    EXPECT_EQ(r->Body(), "hello");
    // The extra header went along to the redirect's target, since /echo copies it from the request
    // it receives.
    EXPECT_EQ(r->ResponseHeader("X-Reply"), "t");
    EXPECT_FALSE(r->ResponseHeader("X-First"));
}

TEST_F(HttpClientTest, RelativeRedirectsResolveAndALoopEnds) {
    auto relative = Wait(client.Get(server.Url("/sub/relative"), {{"X-Test", "r"}}));
    ASSERT_TRUE(relative->Ok()) << relative->Error();
    EXPECT_EQ(relative->ResponseHeader("X-Reply"), "r");

    auto loop = Wait(client.Get(server.Url("/loop")));
    EXPECT_EQ(loop->GetOutcome(), HttpRequest::Outcome::TransportError);
    EXPECT_NE(loop->Error().find("too many redirects"), std::string::npos) << loop->Error();
}

TEST_F(HttpClientTest, HeadGivesStatusAndHeadersWithoutBody) {
    auto r = Wait(client.Head(server.Url("/sized")));
    ASSERT_TRUE(r->Ok()) << r->Error();
    EXPECT_EQ(r->StatusCode(), 200);
    // The length tells what a GET would send; the client must not wait for those 200000 bytes.
    EXPECT_EQ(r->ResponseHeader("Content-Length"), "200000");
    EXPECT_EQ(r->Body(), "");
}

TEST_F(HttpClientTest, FormPostKeepsFieldOrderAndEncodesEveryByte) {
    const HttpFields fields = {{"b", "1"}, {"a", "x y&z=\xC3\xBC+%/?"}, {"c", ""}};
    // A space becomes %20 rather than +, and a real + becomes %2B, so the two stay apart; the two
    // UTF-8 bytes of ü are escaped one by one. An empty value still keeps its name and equals
    // sign.
    EXPECT_EQ(HttpClient::EncodeForm(fields), "b=1&a=x%20y%26z%3D%C3%BC%2B%25%2F%3F&c=");
    auto r = Wait(client.PostForm(server.Url("/form"), fields));
    ASSERT_TRUE(r->Ok()) << r->Error();
    EXPECT_EQ(r->Body(), "b=1&a=x%20y%26z%3D%C3%BC%2B%25%2F%3F&c=\n1\nx y&z=\xC3\xBC+%/?\n");
    EXPECT_EQ(r->ResponseHeader("X-Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, DownloadProgressKnowsTheTotalOnlyWhenAnnounced) {
    auto sized = Wait(client.Get(server.Url("/sized")));
    ASSERT_TRUE(sized->Ok()) << sized->Error();
    EXPECT_EQ(sized->BytesReceived(), 200000);
    EXPECT_EQ(sized->BytesTotal(), 200000);

    auto chunked = Wait(client.Get(server.Url("/chunked")));
    ASSERT_TRUE(chunked->Ok()) << chunked->Error();
    EXPECT_EQ(chunked->BytesReceived(), 100);
    // Without an announced length the total stays unknown, even after the request has ended.
    EXPECT_FALSE(chunked->BytesTotal());
}

TEST_F(HttpClientTest, FailuresEndTheRequestWithTheirReason) {
    // A bound socket that does not listen: connecting to it is refused.
    int blocker = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose, and getsockname reads the choice back. The socket stays open
    // through the loop so that no other process can take the port and accept the connection.
    ASSERT_EQ(bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(blocker, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    struct Case {
        const char* name;
        std::string url;
        HttpRequest::Outcome outcome;
        long status;
        const char* errorHas;
    };
    // Only the 404 is an HttpError, because a reply arrived; the others fail before one does and
    // report status 0. The last URL swaps http for https: substr(4) cuts the first four letters
    // and leaves the part from the colon on.
    const Case cases[] = {
        {"not found", server.Url("/missing"), HttpRequest::Outcome::HttpError, 404, "HTTP 404"},
        {"timed out", server.Url("/slow"), HttpRequest::Outcome::TransportError, 0, "timed out"},
        {"refused", refusedUrl, HttpRequest::Outcome::TransportError, 0, "connect"},
        {"not http", "file:///etc/passwd", HttpRequest::Outcome::TransportError, 0, "file"},
        {"no address", "", HttpRequest::Outcome::TransportError, 0, "URL"},
        {"no host", "http:///path", HttpRequest::Outcome::TransportError, 0, "no host"},
        {"bad port", "http://127.0.0.1:99999/", HttpRequest::Outcome::TransportError, 0, "bad port"},
        {"tls to a plain server", "https" + server.Url("/echo").substr(4),
         HttpRequest::Outcome::TransportError, 0, "TLS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the slow reply waits for the short timeout; the others have time to fail as they do even
        // on a busy machine.
        client.SetTimeout(std::string_view(c.name) == "timed out" ? 300ms : 10s);
        auto r = Wait(client.Get(c.url));
        EXPECT_TRUE(r->Done());
        EXPECT_FALSE(r->Ok());
        EXPECT_EQ(r->GetOutcome(), c.outcome);
        EXPECT_EQ(r->StatusCode(), c.status);
        EXPECT_NE(r->Error().find(c.errorHas), std::string::npos) << r->Error();
    }
    close(blocker);
}

TEST_F(HttpClientTest, AHeaderThatWouldSplitTheRequestIsRefusedUnsent) {
    // A line break in the value would begin a second header; a name may hold no space and may not
    // be empty.
    const HttpHeaders refused[] = {{{"X-Test", "a\r\nX-Injected: 1"}}, {{"Bad Name", "v"}}, {{"", "v"}}};
    for (const HttpHeaders& headers : refused) {
        auto r = client.Get(server.Url("/echo"), headers);
        // Done without any waiting: Get itself refuses the request, and the untouched hit count
        // shows that nothing reached the server.
        EXPECT_TRUE(r->Done());
        EXPECT_EQ(r->GetOutcome(), HttpRequest::Outcome::TransportError);
        EXPECT_NE(r->Error().find("invalid request header"), std::string::npos) << r->Error();
    }
    EXPECT_EQ(client.RunningCount(), 0u);
    EXPECT_EQ(server.hits, 0);
}

TEST_F(HttpClientTest, PollNeverWaitsAndCancelledRequestsEnd) {
    auto slow = client.Get(server.Url("/slow"));
    client.Poll();
    EXPECT_FALSE(slow->Done());
    EXPECT_EQ(slow->DownloadProgress(), 0.0f);
    client.Cancel(slow);
    EXPECT_TRUE(slow->Done());
    EXPECT_EQ(slow->GetOutcome(), HttpRequest::Outcome::Cancelled);
    EXPECT_EQ(client.RunningCount(), 0u);

    // The caller's pointer outlives the client, whose destructor must end running requests as
    // cancelled.
    std::shared_ptr<HttpRequest> orphan;
    {
        HttpClient shortLived;
        orphan = shortLived.Get(server.Url("/slow"));
        shortLived.Poll();
    }
    EXPECT_TRUE(orphan->Done());
    EXPECT_EQ(orphan->GetOutcome(), HttpRequest::Outcome::Cancelled);
}

}  // namespace
}  // namespace services
