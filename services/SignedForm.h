#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

// A signed form body: "key=value&key=value...&sign=<digest>", the digest being the MD5 in
// lower-case hexadecimal of the raw text before "&sign=", then ":", then the application
// secret. Values are raw text: nothing is percent-decoded, as the digest is over the raw bytes.
class SignedForm {
public:
    // The form when `body` is signed with `secret` and every field has a non-empty key, no key
    // comes twice and `sign` comes last; nullopt otherwise.
    static std::optional<SignedForm> Parse(std::string_view body, std::string_view secret);
    // The signed body of a form text.
    static std::string Sign(std::string_view form, std::string_view secret);

    // The value of a field, or nullopt.
    std::optional<std::string> Value(std::string_view key) const;
    // The form's signature (the digest after "&sign=").
    const std::string& Signature() const { return _signature; }

private:
    std::string _signature;                                    // the digest after "&sign="
    std::vector<std::pair<std::string, std::string>> _fields;  // in the order sent
};

}  // namespace services
