#pragma once

#include <stdexcept>

namespace zuvazoved::engine {

/// A missing or faulty asset or font. The message is one line; for a template it opens with the file and line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zuvazoved::engine
