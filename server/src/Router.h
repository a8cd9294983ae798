#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Request.h"
#include "Response.h"

namespace backend {

// Maps (method, exact path) to an endpoint handler. Endpoint families add their routes through
// Endpoints.h; the server hands every request to Dispatch.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;

    // The most a request body may hold unless its route allows more: form posts of a few fields.
    static constexpr std::size_t kDefaultBodyLimit = 16 * 1024;

    void Get(const std::string& path, Handler handler) { Add("GET", path, {}, std::move(handler)); }
    void Post(const std::string& path, Handler handler, std::size_t bodyLimit = kDefaultBodyLimit) {
        Add("POST", path, {}, std::move(handler), bodyLimit);
    }
    // A route of one action of a path: the back end's scripts name the operation by a query or form
    // field ("SaveDataUser.php?GetUserData&userID=..."), so one path serves several. A request is handed
    // to the first action registered for its path and method whose field it carries, else to the path's
    // route without an action, else it gets 400 "0".
    void Get(const std::string& path, const std::string& action, Handler handler) {
        Add("GET", path, action, std::move(handler));
    }
    void Post(const std::string& path, const std::string& action, Handler handler,
              std::size_t bodyLimit = kDefaultBodyLimit) {
        Add("POST", path, action, std::move(handler), bodyLimit);
    }
    // Registering the same method, path and action twice is a programming error (std::logic_error).
    void Add(const std::string& method, const std::string& path, const std::string& action, Handler handler,
             std::size_t bodyLimit = kDefaultBodyLimit);

    // The largest body any method of the path takes; the server refuses a longer one before reading it.
    std::size_t BodyLimit(const std::string& path) const;

    // The handler's reply; 404 for an unknown path, 405 (with Allow) for a known path and another
    // method, 400 when a query or form field is not UTF-8 text, 500 when the handler fails. HEAD is
    // answered by the GET handler.
    Response Dispatch(const Request& request) const;

private:
    struct Route {
        std::string action;  // empty: the path's route for requests without a known action
        Handler handler;
    };
    std::map<std::string, std::map<std::string, std::vector<Route>>> _routes;  // path -> method -> routes
    std::map<std::string, std::size_t> _bodyLimits;                            // path -> largest body
};

}  // namespace backend
