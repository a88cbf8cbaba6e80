#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zeph {

std::string TypeName::Unqualified(const char* mangledName) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangledName;
    // Drop the namespaces of the outermost name, not those inside template arguments.
    const std::size_t templateStart = name.find('<');
    const std::size_t lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) {
        name.erase(0, lastScope + 2);
    }
    return name;
}

}  // namespace zeph
