#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "EndpointContext.h"
#include "Router.h"
#include "endpoints/Endpoints.h"

#ifndef RAVUDE_CONTENT_BUNDLE_DIR
#define RAVUDE_CONTENT_BUNDLE_DIR ""
#endif

namespace backend {

namespace {

namespace fs = std::filesystem;

// A name of the bundle folder: letters, digits, "_", "-" and inner dots, never "." or "..".
bool IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// A relative path of safe names joined by "/".
bool IsSafePath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (!IsSafeName(part)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The folder the bundles are served from: RAVUDE_BUNDLE_DIR when set when the server starts, else the
// build's own content-bundle folder.
std::string BundleFolder() {
    const char* given = std::getenv("RAVUDE_BUNDLE_DIR");
    return given && *given ? std::string(given) : std::string(RAVUDE_CONTENT_BUNDLE_DIR);
}

}  // namespace

// GET (and HEAD) /SaveDataUser.php?AssetBundle=1&platform=P&path=A/B&filename=F: the content bundle file
// <bundle folder>/P/A/B/F as bytes; 404 when there is none, 400 when a value is missing or not a plain
// relative name (nothing outside the bundle folder can be reached).
void RegisterBundleEndpoints(Router& router, EndpointContext&) {
    router.Get("/SaveDataUser.php", "AssetBundle", [folder = BundleFolder()](const Request& request) {
        if (request.Param("AssetBundle") != "1") return Response::Text(400, "0");
        const auto platform = request.Param("platform");
        const auto path = request.Param("path");
        const auto filename = request.Param("filename");
        if (!platform || !path || !filename || !IsSafeName(*platform) || !IsSafePath(*path) ||
            !IsSafeName(*filename))
            return Response::Text(400, "0");
        if (folder.empty()) return Response::Text(404, "0");
        auto bytes = ReadFile(fs::path(folder) / *platform / *path / *filename);
        if (!bytes) return Response::Text(404, "0");
        Response response = Response::Text(200, std::move(*bytes));
        response.contentType = "application/octet-stream";
        return response;
    });
}

}  // namespace backend
