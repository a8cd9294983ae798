#include "services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace services {

// The curl side of one running request: the easy handle, what must outlive it, and the callbacks that
// fill the request while it runs.
struct HttpTransfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    ~HttpTransfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) noexcept {
        auto* t = static_cast<HttpTransfer*>(user);
        size_t n = size * count;
        try {
            t->request->body_.append(data, n);
        } catch (...) {
            return 0;  // ends the transfer with a write error
        }
        t->request->bytesReceived_ += static_cast<int64_t>(n);
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) noexcept {
        auto* t = static_cast<HttpTransfer*>(user);
        size_t n = size * count;
        try {
            std::string_view line(data, n);
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
            HttpHeaders& headers = t->request->responseHeaders_;
            if (line.substr(0, 5) == "HTTP/") {
                headers.clear();  // a new reply (after a redirect or a 100 Continue): keep only the last
            } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t') && !headers.empty()) {
                headers.back().second += ' ';
                headers.back().second += Trim(line);
            } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
                headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                     std::string(Trim(line.substr(colon + 1))));
            }
        } catch (...) {
            return 0;
        }
        return n;
    }

    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                          curl_off_t) {
        auto* t = static_cast<HttpTransfer*>(user);
        if (downloadTotal > 0) t->request->bytesTotal_ = static_cast<int64_t>(downloadTotal);
        return 0;
    }

    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    }

    // Fills the request from the finished transfer.
    void Complete(CURLcode result) {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        request->statusCode_ = code;
        if (result != CURLE_OK) {
            std::string text = errorText[0] ? errorText : curl_easy_strerror(result);
            request->Finish(HttpRequest::Outcome::TransportError, std::move(text));
        } else if (code >= 200 && code < 300) {
            request->Finish(HttpRequest::Outcome::Success, {});
        } else {
            request->Finish(HttpRequest::Outcome::HttpError, "HTTP " + std::to_string(code));
        }
    }
};

namespace {

// libcurl wants one global set-up per process before any handle; it stays for the process.
bool GlobalInit() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}

bool IsToken(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return c > 32 && c < 127 && c != ':' && c != '(' && c != ')' && c != ',' && c != ';' && c != '"';
    });
}

// A header line curl can send as given: a token name and a value without line breaks.
bool ValidHeader(const std::pair<std::string, std::string>& h) {
    return IsToken(h.first) && h.second.find_first_of("\r\n") == std::string::npos &&
           h.second.find('\0') == std::string::npos;
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<HttpTransfer>> running;

    ~Impl() {
        for (auto& [easy, transfer] : running) {
            curl_multi_remove_handle(multi, easy);
            transfer->request->Finish(HttpRequest::Outcome::Cancelled, "cancelled");
        }
        running.clear();
        if (multi) curl_multi_cleanup(multi);
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    if (GlobalInit()) impl_->multi = curl_multi_init();
}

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

std::shared_ptr<HttpRequest> HttpClient::Start(HttpRequest::Method method, const std::string& url,
                                               const HttpHeaders& headers, std::string body) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(method, url));
    auto fail = [&](std::string text) {
        request->Finish(HttpRequest::Outcome::TransportError, std::move(text));
        return request;
    };
    if (!impl_->multi) return fail("HTTP is unavailable: the transfer library did not start");
    for (auto& h : headers)
        if (!ValidHeader(h)) return fail("invalid request header \"" + h.first + "\"");

    auto t = std::make_unique<HttpTransfer>();
    t->request = request;
    t->easy = curl_easy_init();
    if (!t->easy) return fail("HTTP is unavailable: cannot make a transfer");
    CURL* e = t->easy;
    for (auto& [name, value] : headers) {
        // "Name;" is how curl sends a header with an empty value ("Name:" would remove it).
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* grown = curl_slist_append(t->headers, line.c_str());
        if (!grown) return fail("out of memory");
        t->headers = grown;
    }
    if (method == HttpRequest::Method::Post) {
        // No "Expect: 100-continue" round trip before large forms.
        if (curl_slist* grown = curl_slist_append(t->headers, "Expect:")) t->headers = grown;
    }

    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "RavudeLanes/0.1");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    if (method == HttpRequest::Method::Head) {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (method == HttpRequest::Method::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) return fail("cannot start the transfer");
    impl_->running.emplace(e, std::move(t));
    return request;
}

void HttpClient::Poll() {
    if (!impl_->multi || impl_->running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(impl_->multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;
        auto it = impl_->running.find(easy);
        if (it == impl_->running.end()) continue;
        curl_multi_remove_handle(impl_->multi, easy);
        it->second->Complete(result);
        impl_->running.erase(it);
    }
}

void HttpClient::Cancel(const std::shared_ptr<HttpRequest>& request) {
    for (auto it = impl_->running.begin(); it != impl_->running.end(); ++it) {
        if (it->second->request != request) continue;
        curl_multi_remove_handle(impl_->multi, it->first);
        request->Finish(HttpRequest::Outcome::Cancelled, "cancelled");
        impl_->running.erase(it);
        return;
    }
}

size_t HttpClient::RunningCount() const {
    return impl_->running.size();
}

bool HttpClient::WaitBlocking(const std::shared_ptr<HttpRequest>& request,
                              std::chrono::milliseconds maxWait) {
    auto owned = [&] {
        return std::any_of(impl_->running.begin(), impl_->running.end(),
                           [&](auto& entry) { return entry.second->request == request; });
    };
    const auto deadline = std::chrono::steady_clock::now() + maxWait;
    while (!request->Done()) {
        if (!owned()) return false;  // another client's request: nothing here moves it
        Poll();
        if (request->Done()) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            Cancel(request);
            return false;
        }
        curl_multi_poll(impl_->multi, nullptr, 0, 20, nullptr);
    }
    return true;
}

std::string HttpClient::EncodeForm(const HttpFields& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto encode = [](std::string& out, const std::string& text) {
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
