#pragma once

#include "services/HttpServerRequest.h"
#include "services/HttpServerResponse.h"

#include <string>
#include <string_view>

namespace services {

// The stand-in of the IP-geolocation service at GET "/iplookup": answers
// {"status": "success", "country": <the configured country>, "query": <the caller's address>}.
class IpLookupService {
public:
    // Path of the lookup.
    static constexpr std::string_view kPath = "/iplookup";
    // The country answered unless another is configured: inside mainland China, so start-up
    // goes on to the real-name check and the connection.
    static constexpr std::string_view kDefaultCountry = "China";

    // A lookup that places every caller in `country`.
    explicit IpLookupService(std::string country) : _country(std::move(country)) {}

    // True for the path it answers.
    static bool Serves(std::string_view path) { return path == kPath; }
    // Answers a GET of its path.
    HttpServerResponse Handle(const HttpServerRequest& request) const;

private:
    std::string _country;  // where every caller is
};

}  // namespace services
