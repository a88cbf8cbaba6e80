#pragma once

#include "engine/json/Json.h"

#include <string>

namespace zeph {

// The IP-geolocation answer.
struct IPInfo {
    std::string status;   // "success" when the lookup worked
    std::string country;  // the country of the caller's address
    std::string query;    // the caller's address (not read, never logged)

    ZEPH_RECORD(IPInfo, status, country, query)

    // True when the lookup worked ("success").
    bool Succeeded() const { return status == "success"; }
    // True only when the lookup worked and the country is exactly "China".
    bool IsInChina() const { return Succeeded() && country == "China"; }
};

}  // namespace zeph
