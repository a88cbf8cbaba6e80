/*
 * Builds and checks form bodies that carry an MD5 digest keyed by a secret. Signing appends the
 * digest after the text; parsing cuts it off again, recomputes it over the raw bytes and only then
 * splits the text into the fields that lookups search.
 */
#include "services/SignedForm.h"

#include "engine/crypto/Crypto.h"

#include <algorithm>

namespace services {

namespace {

constexpr std::string_view kSignField = "&sign=";

// The digest of a form text under a secret.
std::string Digest(std::string_view form, std::string_view secret) {
    std::string input(form);
    input += ':';
    input += secret;
    return engine::Crypto::Md5Hex(input);
}

// True when both texts are equal, comparing every byte whatever the first difference, so the
// time taken tells nothing of how much of a forged digest was right.
bool SameDigest(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

}  // namespace

std::string SignedForm::Sign(std::string_view form, std::string_view secret) {
    return std::string(form) + std::string(kSignField) + Digest(form, secret);
}

std::optional<SignedForm> SignedForm::Parse(std::string_view body, std::string_view secret) {
    // The last marker counts, so an earlier one stays in the signed text and is refused below as a
    // field named sign.
    const auto at = body.rfind(kSignField);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view form = body.substr(0, at);
    if (!SameDigest(body.substr(at + kSignField.size()), Digest(form, secret))) {
        return std::nullopt;
    }
    SignedForm parsed;
    parsed._signature = std::string(body.substr(at + kSignField.size()));
    std::string_view rest = form;
    while (true) {
        const auto end = rest.find('&');
        // On the last field `end` is npos, and substr then takes all that remains.
        const std::string_view field = rest.substr(0, end);
        const auto equals = field.find('=');
        // A value may be empty or hold more equals signs: a=b=c gives key a and value b=c. An
        // empty form or a trailing & yields an empty field and is refused.
        if (equals == 0 || equals == std::string_view::npos) {
            return std::nullopt;
        }
        std::string key(field.substr(0, equals));
        if (key == "sign" || parsed.Value(key)) {
            return std::nullopt;
        }
        parsed._fields.emplace_back(std::move(key), std::string(field.substr(equals + 1)));
        if (end == std::string_view::npos) {
            return parsed;
        }
        rest = rest.substr(end + 1);
    }
}

std::optional<std::string> SignedForm::Value(std::string_view key) const {
    const auto it = std::ranges::find(_fields, key, &std::pair<std::string, std::string>::first);
    return it != _fields.end() ? std::optional(it->second) : std::nullopt;
}

}  // namespace services
