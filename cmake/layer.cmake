# The standard headers that nearly every file needs are compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(dravelin_standard_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
set(DRAVELIN_STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <numbers> <optional> <set> <span> <stdexcept>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h>)
target_precompile_headers(dravelin_standard_headers PRIVATE ${DRAVELIN_STANDARD_HEADERS})

# dravelin_layer(<name> FOLDERS <folder>... [EXCEPT <regex>] [ABOVE <layer>...] [USES <library>...])
# The library dravelin_<name>, of every source in the folders. It stands on the layers ABOVE it; the third-party
# libraries that it USES stay private.
function(dravelin_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS;ABOVE;USES")
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    list(TRANSFORM arg_ABOVE PREPEND dravelin_)
    list(TRANSFORM arg_USES PREPEND PkgConfig::)

    add_library(dravelin_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(dravelin_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(dravelin_${name} PUBLIC ${arg_ABOVE} PRIVATE ${arg_USES})
    target_precompile_headers(dravelin_${name} REUSE_FROM dravelin_standard_headers)
endfunction()
