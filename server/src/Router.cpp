#include "Router.h"

#include <fmt/core.h>

#include <exception>
#include <stdexcept>

namespace backend {

void Router::Add(const std::string& method, const std::string& path, Handler handler) {
    if (!handler) throw std::logic_error(fmt::format("Router: empty handler for {} {}", method, path));
    if (!_routes[path].emplace(method, std::move(handler)).second) {
        throw std::logic_error(fmt::format("Router: {} {} registered twice", method, path));
    }
}

Response Router::Dispatch(const Request& request) const {
    const auto route = _routes.find(request.path);
    if (route == _routes.end()) return Response::Text(404, "not found");

    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    const auto handler = route->second.find(method);
    if (handler == route->second.end()) {
        std::string allow;
        for (const auto& [known, unused] : route->second) allow += (allow.empty() ? "" : ", ") + known;
        Response response = Response::Text(405, "method not allowed");
        response.headers.emplace_back("Allow", allow);
        return response;
    }
    try {
        return handler->second(request);
    } catch (const std::exception& e) {
        // The client learns only that it failed; the reason goes to the server's log.
        fmt::print(stderr, "ravude-backend: {} {} failed: {}\n", request.method, request.path, e.what());
    } catch (...) {
        fmt::print(stderr, "ravude-backend: {} {} failed\n", request.method, request.path);
    }
    return Response::Text(500, "internal error");
}

}  // namespace backend
