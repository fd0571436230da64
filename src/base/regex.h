#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zuvazoved {

/// A Perl-style regular expression over UTF-8 text, with Unicode classes and look-behind.
class Regex {
public:
    /// Throws `std::invalid_argument` for a malformed pattern. Start it with "(?i)" to ignore letter case.
    explicit Regex(std::string_view pattern);
    ~Regex();

    /// Replaces every match; `replacement` may name groups as "$0" or "${1}". Malformed UTF-8 comes back unchanged.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled;
};

}  // namespace zuvazoved
