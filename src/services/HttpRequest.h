#pragma once
// HttpRequest: one request made by HttpClient and the reply it is filled with while the client is polled.
// The caller keeps the shared handle and watches Done(); a routine awaits it with
// `co_await engine::WaitUntil{[r] { return r->Done(); }}`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

// Header lines (name, value) in order; names compare without case when looked up.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
// Form fields (name, value), sent in this order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

class HttpRequest {
public:
    enum class Method { Get, Head, Post };
    enum class Outcome {
        Pending,         // still running
        Success,         // a reply with status 200..299
        HttpError,       // a reply with another status (404, 500, ...)
        TransportError,  // no reply: refused, timed out, bad address, ...
        Cancelled,       // cancelled by the caller or by the client going away
    };

    bool Done() const { return outcome_ != Outcome::Pending; }
    // True for a reply with a 2xx status.
    bool Ok() const { return outcome_ == Outcome::Success; }
    Outcome GetOutcome() const { return outcome_; }
    Method GetMethod() const { return method_; }
    const std::string& Url() const { return url_; }

    // The reply's status code (0 without a reply), body and headers (of the last reply after redirects).
    long StatusCode() const { return statusCode_; }
    const std::string& Body() const { return body_; }
    const HttpHeaders& ResponseHeaders() const { return responseHeaders_; }
    // The last header of that name, compared without case; none when absent.
    std::optional<std::string> ResponseHeader(std::string_view name) const;

    // Empty on success; the reason for a transport error ("failed to connect to ...",
    // "timed out after ... ms"), "HTTP 404" and the like for an HTTP error.
    const std::string& Error() const { return error_; }

    // Download progress: bytes of body received, and the announced total when the server gave one.
    int64_t BytesReceived() const { return bytesReceived_; }
    std::optional<int64_t> BytesTotal() const { return bytesTotal_; }
    // 0..1 of the announced total; 0 while the total is unknown, 1 once done.
    float DownloadProgress() const;

private:
    friend class HttpClient;
    friend struct HttpTransfer;
    HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}
    void Finish(Outcome outcome, std::string error) {
        outcome_ = outcome;
        error_ = std::move(error);
    }

    Method method_;
    std::string url_;
    Outcome outcome_ = Outcome::Pending;
    long statusCode_ = 0;
    std::string body_;
    HttpHeaders responseHeaders_;
    std::string error_;
    int64_t bytesReceived_ = 0;
    std::optional<int64_t> bytesTotal_;
};

}  // namespace services
