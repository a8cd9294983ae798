#pragma once
// HttpClient: HTTP requests on Beast over an Asio context, driven by Poll() once a frame on the game-loop
// thread. Starting a request and polling never block; every request ends (a reply, a transport error or
// the timeout), and nothing throws. Redirects are followed; only http and https are spoken.
#include <chrono>
#include <memory>
#include <string>

#include "services/HttpRequest.h"

namespace services {

class HttpClient {
public:
    HttpClient();
    ~HttpClient();  // cancels what is still running: those requests end as Cancelled
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpHeaders& headers = {});
    // A HEAD request: status code and headers (Content-Length, ...), no body.
    std::shared_ptr<HttpRequest> Head(const std::string& url, const HttpHeaders& headers = {});
    // A form POST (application/x-www-form-urlencoded), fields url-encoded and sent in the given order.
    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const HttpFields& fields,
                                          const HttpHeaders& headers = {});

    // Limits of the requests started after the call: the whole request (20 s unless set), and the
    // connection alone (10 s). Zero or less sets the default back: a request always has a limit.
    void SetTimeout(std::chrono::milliseconds total) {
        timeout_ = total.count() > 0 ? total : kDefaultTimeout;
    }
    void SetConnectTimeout(std::chrono::milliseconds connect) {
        connectTimeout_ = connect.count() > 0 ? connect : kDefaultConnectTimeout;
    }
    std::chrono::milliseconds Timeout() const { return timeout_; }

    // Moves every running request on without waiting, and fills those that ended.
    void Poll();
    // Ends a running request as Cancelled; nothing for one already done.
    void Cancel(const std::shared_ptr<HttpRequest>& request);
    size_t RunningCount() const;

    // For tests and tools only, never in the game loop: polls until the request is done or maxWait has
    // passed (then it is cancelled). True when it ended by itself.
    bool WaitBlocking(const std::shared_ptr<HttpRequest>& request,
                      std::chrono::milliseconds maxWait = std::chrono::seconds(60));

    // Form encoding of fields: name=value pairs joined with "&", every byte but A-Z a-z 0-9 - . _ ~
    // written as %XX (a space as %20).
    static std::string EncodeForm(const HttpFields& fields);

private:
    struct Impl;
    std::shared_ptr<HttpRequest> Start(HttpRequest::Method method, const std::string& url,
                                       const HttpHeaders& headers, std::string body);
    std::unique_ptr<Impl> impl_;
    static constexpr std::chrono::milliseconds kDefaultTimeout{20000};
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
};

}  // namespace services
