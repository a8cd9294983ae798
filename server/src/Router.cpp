/*
 * Registers handlers by path, method and action, and picks one for each request. Add fills the
 * route table and the per-path body limits; Dispatch and BodyLimit only read them. Dispatch
 * narrows by path, then method, then action, and turns a handler's exception into a reply.
 */
#include "Router.h"

#include <fmt/core.h>

#include "Text.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace backend {

void Router::Add(const std::string& method, const std::string& path, const std::string& action,
                 Handler handler, std::size_t bodyLimit) {
    // Checked before the maps are touched, since operator[] below would create an entry for the
    // path.
    if (!handler) throw std::logic_error(fmt::format("Router: empty handler for {} {}", method, path));
    std::vector<Route>& routes = _routes[path][method];
    for (const Route& route : routes) {
        if (route.action == action) {
            throw std::logic_error(fmt::format("Router: {} {} {} registered twice", method, path, action));
        }
    }
    routes.push_back({action, std::move(handler)});
    std::size_t& limit = _bodyLimits[path];
    // The limit belongs to the path and only grows: a new entry starts at 0, so routes of 16384
    // and then 65536 bytes give 65536, in either order.
    limit = std::max(limit, bodyLimit);
}

std::size_t Router::BodyLimit(const std::string& path) const {
    const auto found = _bodyLimits.find(path);
    return found == _bodyLimits.end() ? kDefaultBodyLimit : found->second;
}

Response Router::Dispatch(const Request& request) const {
    const auto route = _routes.find(request.path);
    if (route == _routes.end()) return Response::Text(404, "not found");

    // Only the lookup uses GET; the handler still receives the request with its method HEAD.
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    const auto routes = route->second.find(method);
    if (routes == route->second.end()) {
        std::string allow;
        for (const auto& [known, unused] : route->second) allow += (allow.empty() ? "" : ", ") + known;
        Response response = Response::Text(405, "method not allowed");
        response.headers.emplace_back("Allow", allow);
        return response;
    }
    // Every text the back end stores or compares is UTF-8; anything else is refused before a handler
    // sees it.
    for (const auto& [name, value] : request.params) {
        if (!IsUtf8(name) || !IsUtf8(value)) return Response::Text(400, "fields must be UTF-8 text");
    }
    const Handler* handler = nullptr;
    for (const Route& r : routes->second) {
        // A route without an action is a fallback: it is remembered, but the search goes on, so an
        // action registered later still wins if the request carries its field.
        if (r.action.empty() ? handler == nullptr : request.Param(r.action).has_value()) {
            handler = &r.handler;
            if (!r.action.empty()) break;
        }
    }
    if (handler == nullptr) return Response::Text(400, "0");
    try {
        return (*handler)(request);
    } catch (const std::exception& e) {
        // The client learns only that it failed; the reason goes to the server's log.
        fmt::print(stderr, "ravude-backend: {} {} failed: {}\n", request.method, request.path, e.what());
    } catch (...) {
        fmt::print(stderr, "ravude-backend: {} {} failed\n", request.method, request.path);
    }
    return Response::Text(500, "internal error");
}

}  // namespace backend
