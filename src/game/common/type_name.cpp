#include "game/common/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace dravelin {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && readable ? readable.get() : type.name();
    // Template arguments may hold namespaces of their own, so only the part before them is searched.
    const std::size_t arguments = name.find('<');
    const std::size_t separator = name.rfind("::", arguments);
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace dravelin
