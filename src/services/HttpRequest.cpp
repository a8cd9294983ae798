/*
 * Looks up reply headers by name and turns byte counts into a progress fraction.
 */
#include "services/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace services {
namespace {
bool SameName(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many bytes of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

std::optional<std::string> HttpRequest::ResponseHeader(std::string_view name) const {
    for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it)
        if (SameName(it->first, name)) return it->second;
    return std::nullopt;
}

float HttpRequest::DownloadProgress() const {
    if (Done()) return 1.0f;
    // Keeps a zero total out of the division.
    if (!bytesTotal_ || *bytesTotal_ <= 0) return 0.0f;
    // Surplus bytes are capped: 150 of 100 gives 1.5, returned as 1.
    return std::min(
        1.0f, static_cast<float>(static_cast<double>(bytesReceived_) / static_cast<double>(*bytesTotal_)));
}

}  // namespace services
