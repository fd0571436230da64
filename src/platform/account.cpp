#include "platform/account.h"

#include <array>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace zuvazoved::platform {

std::string BuildAccountStorageKey(std::string_view openId) {
    const std::string_view trimmed = Trim(openId);
    if (trimmed.empty()) {
        return {};
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestLength = 0;
    EVP_Digest(trimmed.data(), trimmed.size(), digest.data(), &digestLength, EVP_sha256(), nullptr);

    // Eight bytes tell accounts apart well enough, and give no way back to the open id.
    std::string key;
    for (int index = 0; index < 8; ++index) {
        key += fmt::format("{:02x}", digest[index]);
    }
    return key;
}

}  // namespace zuvazoved::platform
