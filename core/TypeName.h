#pragma once

#include <string>
#include <typeinfo>

namespace zeph {

// Readable names of C++ types for log messages ("RouletteConfig", without namespaces).
class TypeName {
public:
    // The unqualified name of T.
    template <class T>
    static std::string Of() {
        return Unqualified(typeid(T).name());
    }
    // The unqualified, demangled name behind a compiler type name; the input itself when it
    // cannot be demangled.
    static std::string Unqualified(const char* mangledName);
};

}  // namespace zeph
