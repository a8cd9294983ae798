/*
 * Sends one form at a time and blocks until it completes; config and http are held by reference
 * and must outlive the object.
 */
#include "tools/AdminPost.h"

#include "services/HttpClient.h"
#include "tools/ToolConfig.h"

namespace ravude::tools {

AdminPost::AdminPost(const ToolConfig& config, services::HttpClient& http, ToolLog log)
    : config_(config), http_(http), log_(std::move(log)) {}

AdminPost::Reply AdminPost::Post(const std::string& path, const services::HttpFields& fields) {
    services::HttpHeaders headers;
    // With no key configured the post still goes out, just without the header.
    if (!config_.adminKey.empty()) headers.emplace_back("X-Admin-Key", config_.adminKey);
    const auto request = http_.PostForm(config_.backend + path, fields, headers);
    http_.WaitBlocking(request);
    return {request->Ok(), request->Body(), request->Error()};
}

}  // namespace ravude::tools
