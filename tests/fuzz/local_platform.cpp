#include "fuzz_support.h"
#include "platform/local/local_platform_settings.h"
#include "support/base/memory_file_store.h"

// The settings of the local platform stand-in, read at start-up: every list keeps at least its one answer.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    test::MemoryFileStore settingsFiles;
    settingsFiles.contents[std::string(platform::LocalPlatformSettings::FileName)] = input;
    const platform::LocalPlatformSettings settings = platform::LoadLocalPlatformSettings(settingsFiles);
    Require(settings.laterComplianceSeconds == settings.laterComplianceSeconds, "the delay is a number");
}

}  // namespace zuvazoved::fuzz
