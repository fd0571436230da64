/*
 * Compiles a pattern once with PCRE2 and reuses the compiled code for each replacement. PCRE2's
 * types stay in `Compiled`, so the header does not need them.
 */
#include "base/regex.h"

#include <stdexcept>

// Must come before `pcre2.h`, which takes from it the width behind names such as `pcre2_compile`.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

namespace zuvazoved {
namespace {

// An empty view may hold a null pointer; the literal gives PCRE2 a real address instead.
PCRE2_SPTR Bytes(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

Regex::Regex(std::string_view pattern) : compiled(std::make_unique<Compiled>()) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    compiled->code.reset(
        pcre2_compile(Bytes(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr));
    if (!compiled->code) {
        throw std::invalid_argument(fmt::format("Malformed pattern at byte {}: {}", offset, pattern));
    }
}

// Defined here because `unique_ptr` needs the complete `Compiled` to delete it.
Regex::~Regex() = default;

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string result;
    // A first guess: 10 bytes of text get a buffer of 84.
    PCRE2_SIZE length = 2 * text.size() + 64;
    int outcome = PCRE2_ERROR_NOMEMORY;
    // A pass that runs out of room reports the length that it needs, so there are two passes at most.
    while (outcome == PCRE2_ERROR_NOMEMORY && length > result.size()) {
        result.resize(length);
        outcome = pcre2_substitute(compiled->code.get(), Bytes(text), text.size(), 0,
                                   PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr, nullptr,
                                   Bytes(replacement), replacement.size(),
                                   reinterpret_cast<PCRE2_UCHAR*>(result.data()), &length);
    }
    if (outcome < 0) {
        return std::string(text);
    }
    // On success `length` leaves out the terminating zero that PCRE2 wrote, so this cuts off the
    // zero and the spare room.
    result.resize(length);
    return result;
}

}  // namespace zuvazoved
