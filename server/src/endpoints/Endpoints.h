#pragma once

namespace backend {

class Router;
struct EndpointContext;

// Every endpoint family has one Register function in a file of its own under endpoints/, and one line in
// RegisterAllEndpoints (Endpoints.cpp).
void RegisterAllEndpoints(Router& router, EndpointContext& context);

void RegisterHealthEndpoints(Router& router, EndpointContext& context);
void RegisterBundleEndpoints(Router& router, EndpointContext& context);
void RegisterModeConfigEndpoints(Router& router, EndpointContext& context);
void RegisterAccountEndpoints(Router& router, EndpointContext& context);
void RegisterSaveEndpoints(Router& router, EndpointContext& context);
void RegisterMailEndpoints(Router& router, EndpointContext& context);
void RegisterEndlessEndpoints(Router& router, EndpointContext& context);
void RegisterWorldBossEndpoints(Router& router, EndpointContext& context);
void RegisterCommentEndpoints(Router& router, EndpointContext& context);
void RegisterGiftCodeEndpoints(Router& router, EndpointContext& context);
void RegisterBotEndpoints(Router& router, EndpointContext& context);
void RegisterArenaEndpoints(Router& router, EndpointContext& context);

}  // namespace backend
