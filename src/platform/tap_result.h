#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace zuvazoved::platform {

struct TapFailure {
    /// The only part that may be logged: a message from the SDK could quote the client token.
    std::string typeName;
    std::string message;
    bool cancelled = false;

    static TapFailure From(const std::exception& error);
    static TapFailure Cancelled() { return {.typeName = "OperationCancelled", .cancelled = true}; }
};

/// How an asynchronous call ended: with a value, or else with a failure.
template <typename T>
struct TapResult {
    TapResult(T answer) : value(std::move(answer)) {}
    TapResult(TapFailure cause) : failure(std::move(cause)) {}

    T value{};
    std::optional<TapFailure> failure;
};

template <typename T>
using TapCallback = std::function<void(const TapResult<T>& result)>;

}  // namespace zuvazoved::platform
