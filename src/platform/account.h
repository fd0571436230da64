#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace zuvazoved::platform {

struct TapAccountIdentity {
    std::string OpenId;
    std::string DisplayName;

    bool IsValid() const { return !IsBlank(OpenId); }

    bool operator==(const TapAccountIdentity&) const = default;
};

/// What scopes an account's files: 16 hexadecimal digits that do not give the open id away. Empty for a blank id.
std::string BuildAccountStorageKey(std::string_view openId);

}  // namespace zuvazoved::platform
