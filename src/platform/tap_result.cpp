/*
 * Turns a caught exception into a `TapFailure` that holds the demangled, unqualified name of its
 * dynamic class and its `what()` text.
 */
#include "platform/tap_result.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace zuvazoved::platform {
namespace {

/// The class of the failure without its namespaces: "FileError".
std::string ShortTypeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    // If demangling fails, the mangled name is used instead.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Cuts after the last "::", so "a::b::FileError" gives "FileError"; a name without a separator
    // stays whole.
    if (const auto separator = name.rfind("::"); separator != std::string::npos) {
        name.erase(0, separator + 2);
    }
    return name;
}

}  // namespace

TapFailure TapFailure::From(const std::exception& error) {
    return {.typeName = ShortTypeName(error), .message = error.what()};
}

}  // namespace zuvazoved::platform
