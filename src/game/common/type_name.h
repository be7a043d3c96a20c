#pragma once

#include <string>
#include <typeinfo>

namespace dravelin {

// The name of a type as written in its declaration, without namespaces: "FuelManager".
std::string ShortTypeName(const std::type_info& type);

}  // namespace dravelin
