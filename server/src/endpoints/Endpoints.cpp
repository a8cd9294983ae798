/*
 * Passes one router and one shared context to each endpoint family in turn. Handlers such as the
 * mail and gift code ones keep the context by reference, so it must outlive the router.
 */
#include "endpoints/Endpoints.h"

namespace backend {

void RegisterAllEndpoints(Router& router, EndpointContext& context) {
    RegisterHealthEndpoints(router, context);
    RegisterBundleEndpoints(router, context);
    RegisterModeConfigEndpoints(router, context);
    RegisterAccountEndpoints(router, context);
    RegisterSaveEndpoints(router, context);
    RegisterMailEndpoints(router, context);
    RegisterEndlessEndpoints(router, context);
    RegisterWorldBossEndpoints(router, context);
    RegisterCommentEndpoints(router, context);
    RegisterGiftCodeEndpoints(router, context);
    RegisterBotEndpoints(router, context);
    RegisterArenaEndpoints(router, context);
}

}  // namespace backend
