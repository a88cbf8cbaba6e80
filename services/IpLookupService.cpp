/*
 * Answers a lookup from the configured country and the request's own remote address, without
 * consulting any source. Handle checks the method but not the path, so callers choose by Serves
 * first.
 */
#include "services/IpLookupService.h"

#include "engine/json/Json.h"

namespace services {

HttpServerResponse IpLookupService::Handle(const HttpServerRequest& request) const {
    if (request.method != "GET") {
        return {.status = 405, .contentType = "text/plain", .body = "the lookup is a GET"};
    }
    const engine::Json answer = {
        {"status", "success"}, {"country", _country}, {"query", request.remoteAddress}};
    return {.status = 200, .contentType = "application/json", .body = answer.dump()};
}

}  // namespace services
