#pragma once
// AdminPost: how the developer tools talk to the back end: a form post to a path under the configured
// base address carrying the operators' key ("X-Admin-Key"), waited for before the next one, and one log
// line for its reply (an error line for a failed transfer or an error status, with the reply's text).
// The tools never parse a reply and never retry.
#include <functional>
#include <string>

#include "services/HttpRequest.h"

namespace services {
class HttpClient;
}

namespace ravude::tools {

struct ToolConfig;

// Where the tools write their lines: ordinary or error.
using ToolLog = std::function<void(bool error, const std::string& line)>;

class AdminPost {
public:
    AdminPost(const ToolConfig& config, services::HttpClient& http, ToolLog log);

    struct Reply {
        bool ok = false;
        std::string text;   // the reply's body
        std::string error;  // the transfer's fault, or the HTTP status
    };
    // Posts the fields to base + path and waits for the reply.
    Reply Post(const std::string& path, const services::HttpFields& fields);
    void Log(bool error, const std::string& line) const {
        if (log_) log_(error, line);
    }

private:
    const ToolConfig& config_;
    services::HttpClient& http_;
    ToolLog log_;
};

}  // namespace ravude::tools
