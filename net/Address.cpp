/*
 * Judges an address from its text alone, with no name lookup. AfterScheme strips the scheme,
 * HostOf cuts what remains down to a lower-cased host, and the public checks compare that host,
 * with an empty string meaning "no match" at each step.
 */
#include "net/Address.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zeph {

namespace {

// The address after its scheme when it starts with `scheme` (letter case ignored), else "".
std::string_view AfterScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) {
        return {};
    }
    // Letters of `url` alone are lowered, so `scheme` has to be passed in lower case.
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) {
            return {};
        }
    }
    return url.substr(scheme.size());
}

// The host of an address (without scheme, user, port or path), lower-cased; "" when none.
std::string HostOf(std::string_view url) {
    std::string_view rest = AfterScheme(url, "https://");
    if (rest.empty()) {
        rest = AfterScheme(url, "http://");
    }
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    std::string host;
    // Colons inside brackets belong to the IPv6 address; a missing ']' leaves no host.
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        host = close == std::string_view::npos ? "" : std::string(rest.substr(0, close + 1));
    } else {
        host = std::string(rest.substr(0, rest.find(':')));
    }
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

// True for a dotted IPv4 address whose first number is 127.
bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    std::size_t start = 0;
    // With `<=`, a trailing dot gets one more pass, whose empty part rejects "127.0.0.1.".
    while (start <= host.size()) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, dot - start);
        // The length and digit tests come before std::stoi, which would throw on other text.
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127")) {
            return false;
        }
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

}  // namespace

bool Address::IsHttps(std::string_view url) {
    return !AfterScheme(url, "https://").empty() && !HostOf(url).empty();
}

bool Address::IsLoopback(std::string_view url) {
    const std::string host = HostOf(url);
    return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host);
}

}  // namespace zeph
