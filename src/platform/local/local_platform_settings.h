#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_store.h"
#include "platform/account.h"
#include "platform/tap_compliance_flow.h"

namespace zuvazoved::platform {

enum class LocalSignIn { Succeed, Fail, Cancel };

/// How the local platform behaves. A list gives one answer after the other, and its last one from then on.
struct LocalPlatformSettings {
    static constexpr std::string_view FileName = "LocalPlatform.json";

    TapAccountIdentity account{"local-player", "本地玩家"};

    /// Who signs in after a logout, when it is to be somebody else.
    std::optional<TapAccountIdentity> accountAfterLogout;

    std::vector<LocalSignIn> signIns{LocalSignIn::Succeed};
    std::vector<int> complianceCodes{TapComplianceFlow::AuthorizedCode};

    /// Delivered once, this long after play was first allowed.
    std::optional<int> laterComplianceCode;
    float laterComplianceSeconds = 10;
};

/// A local account's name is its open id too.
inline TapAccountIdentity LocalAccount(const std::string& name) {
    return {name, name};
}

/// The defaults when the file is absent and, with a warning, when it cannot be read.
LocalPlatformSettings LoadLocalPlatformSettings(const FileStore& settingsFiles);

}  // namespace zuvazoved::platform
