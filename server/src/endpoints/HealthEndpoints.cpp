#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "endpoints/Endpoints.h"

namespace backend {

// GET /health: "ok" once the server serves and its database answers.
void RegisterHealthEndpoints(Router& router, EndpointContext& context) {
    router.Get("/health", [&context](const Request&) {
        Transaction transaction = context.database.Begin();
        transaction.Exec("SELECT 1");
        return Response::Text(200, "ok");
    });
}

}  // namespace backend
