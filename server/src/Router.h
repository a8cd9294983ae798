#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "Request.h"
#include "Response.h"

namespace backend {

// Maps (method, exact path) to an endpoint handler. Endpoint families add their routes through
// Endpoints.h; the server hands every request to Dispatch.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;

    void Get(const std::string& path, Handler handler) { Add("GET", path, std::move(handler)); }
    void Post(const std::string& path, Handler handler) { Add("POST", path, std::move(handler)); }
    // Registering the same method and path twice is a programming error (std::logic_error).
    void Add(const std::string& method, const std::string& path, Handler handler);

    // The handler's reply; 404 for an unknown path, 405 (with Allow) for a known path and another
    // method, 500 when the handler fails. HEAD is answered by the GET handler.
    Response Dispatch(const Request& request) const;

private:
    std::map<std::string, std::map<std::string, Handler>> _routes;  // path -> method -> handler
};

}  // namespace backend
