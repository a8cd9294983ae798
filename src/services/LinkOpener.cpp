/*
 * Accepts an address only if it passes a syntax check, and records it in order for the caller to
 * show.
 */
#include "services/LinkOpener.h"

namespace services {

bool LinkOpener::IsOpenable(const std::string& url) {
    std::string rest;
    for (const char* scheme : {"https://", "http://"})
        if (url.rfind(scheme, 0) == 0) rest = url.substr(std::char_traits<char>::length(scheme));
    if (rest.empty() || rest.front() == '/') return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

Status LinkOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) return Status::Failure("not an http(s) address: '" + url + "'");
    opened_.push_back(url);
    return Status::Success();
}

}  // namespace services
