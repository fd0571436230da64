#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/log.h"
#include "fuzz_support.h"

namespace zuvazoved::fuzz {

void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "Broken promise: %s\n", promise);
        std::abort();
    }
}

}  // namespace zuvazoved::fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Loaders warn about every bad file, and printing each warning would slow the fuzzer to a crawl.
    static const zuvazoved::ScopedLogSink quiet([](zuvazoved::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zuvazoved::fuzz::FuzzOne({reinterpret_cast<const char*>(data), size});
    return 0;
}
