/*
 * Carries an endpoint's reply as plain data: Text and Json build it from a status and a body, and
 * headers takes name and value pairs such as the Allow that Router::Dispatch adds.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace backend {

// The reply of an endpoint handler.
struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;

    static Response Text(int status, std::string body) {
        Response response;
        response.status = status;
        response.body = std::move(body);
        return response;
    }
    static Response Json(int status, std::string body) {
        Response response = Text(status, std::move(body));
        response.contentType = "application/json";
        return response;
    }
};

}  // namespace backend
