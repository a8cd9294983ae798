/*
 * Runs a loopback server on one background thread, so connections are answered one at a time in
 * the order they are accepted. Serve waits for a connection, and Answer reads the request head,
 * records it, asks the handler for a reply and writes it out. The test thread and the server
 * thread share the handler and the request list under mutex_, and the stop flag is atomic. The
 * port is known once the constructor returns, so Url can be used right away.
 */
#pragma once
// TestContentServer: a tiny HTTP/1.1 server on 127.0.0.1 for the content download tests. Every request is
// answered by a handler and counted; the connection closes after each reply. HEAD replies carry the
// headers of the GET reply and no body.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bundle_test {

struct TestReply {
    int status = 200;
    std::string body;
    bool sendLength = true;  // false: no Content-Length, the body ends with the connection
};

struct TestRequest {
    std::string method;
    std::string target;  // path and query, as sent
};

class TestContentServer {
public:
    using Handler = std::function<TestReply(const TestRequest&)>;

    explicit TestContentServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below.
        addr.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        listen(listener_, 16);
        socklen_t len = sizeof(addr);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, in the body: mutex_ and requests_ are declared after thread_ and must
        // exist before Serve runs.
        thread_ = std::thread([this] { Serve(); });
    }
    ~TestContentServer() {
        // The order matters: the flag ends the loop, join waits for a reply in progress, and the
        // socket is closed once no thread polls it.
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    TestContentServer(const TestContentServer&) = delete;
    TestContentServer& operator=(const TestContentServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<TestRequest> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    int Count(const std::string& method) const {
        int n = 0;
        for (const TestRequest& r : Requests()) n += r.method == method;
        return n;
    }
    // Takes effect from the next request recorded; one already being answered keeps its own copy.
    void SetHandler(Handler handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        handler_ = std::move(handler);
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 20 ms timeout lets the loop look at stop_ again when no client comes.
            if (poll(&p, 1, 20) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            close(client);
        }
    }
    void Answer(int client) {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            // A client that stays silent for 2 seconds is dropped without a reply and is not
            // counted.
            if (poll(&p, 1, 2000) <= 0) return;
            const ssize_t n = recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0) return;
            head.append(buffer, static_cast<size_t>(n));
        }
        TestRequest request;
        const size_t space = head.find(' ');
        const size_t space2 = head.find(' ', space + 1);
        request.method = head.substr(0, space);
        // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so 6 characters from 4 give
        // "/a?x=1".
        request.target = head.substr(space + 1, space2 - space - 1);
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
            // Copied so that the handler runs outside the lock and may itself call Count or
            // SetHandler. The current request is already in the list by then.
            handler = handler_;
        }
        TestReply reply = handler(request);
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nConnection: close\r\n";
        if (reply.sendLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        out += "\r\n";
        if (request.method != "HEAD") out += reply.body;
        // send may take just part of the data, so the loop goes on from where it stopped.
        for (size_t sent = 0; sent < out.size();) {
            const ssize_t n = send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<TestRequest> requests_;
};

// The value of a query key in a request target ("/a?x=1&y=2"), empty when absent.
inline std::string QueryValue(const std::string& target, const std::string& key) {
    const size_t q = target.find('?');
    if (q == std::string::npos) return {};
    std::string query = target.substr(q + 1);
    size_t at = 0;
    // With "x=1&y=2" and key y, the first pair ends at 3, the search goes on at 4 and returns "2".
    // The first match wins.
    while (at <= query.size()) {
        size_t amp = query.find('&', at);
        std::string pair = query.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
        size_t eq = pair.find('=');
        if (pair.substr(0, eq) == key) return eq == std::string::npos ? std::string() : pair.substr(eq + 1);
        if (amp == std::string::npos) break;
        at = amp + 1;
    }
    return {};
}

}  // namespace bundle_test
