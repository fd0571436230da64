#pragma once

#include <string>
#include <string_view>

namespace zuvazoved {

inline constexpr std::string_view SaveFailurePrefix = "存档失败：";

/// How a save went. It is true when the file was written.
struct SaveOutcome {
    std::string failureText;  ///< `SaveFailurePrefix` and the cause, ready for the footer; empty on success.

    static SaveOutcome Failure(std::string_view cause) { return {std::string(SaveFailurePrefix).append(cause)}; }

    explicit operator bool() const { return failureText.empty(); }

    /// `message` after a success, the failure otherwise: the player must never believe a failed save.
    std::string MessageOr(const std::string& message) const { return *this ? message : failureText; }
};

}  // namespace zuvazoved
