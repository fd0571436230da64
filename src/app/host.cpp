/*
 * Builds the engine parts and services as locals, lets the factory make the application from them
 * and runs it in a window. Later objects borrow earlier ones, so the order of declaration matters:
 * destruction runs backwards, and the application goes before the services it uses.
 */
#include "app/host.h"

#include <random>
#include <utility>

#include "base/disk_file_store.h"
#include "core/save/save_files.h"
#include "engine/asset_library.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/window.h"
#include "engine/stage.h"
#include "ui/combat/effect_slot_views.h"

namespace zuvazoved::app {

namespace {

constexpr const char* WindowTitle = "ZuvazoVed";

std::uint64_t SeedOf(const HostOptions& options) {
    // Tests whether a seed was given, not its value, so seed 0 counts. Otherwise two 32-bit draws
    // fill the upper and lower halves.
    if (options.seed) {
        return *options.seed;
    }
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

}  // namespace

void RunHost(const HostOptions& options, const ApplicationFactory& makeApplication) {
    engine::BehaviourTypes behaviourTypes;
    ui::AddCombatBehaviourTypes(behaviourTypes);
    engine::AssetLibrary assets(engine::FindAssetFolder(), std::move(behaviourTypes));
    engine::Stage stage(assets);
    SystemClock clock;
    engine::TaskScheduler scheduler(clock);
    engine::MixerAudio audio(assets.Folder() / "audio");
    SeededRandom random(SeedOf(options));
    DiskFileStore files(options.dataFolder);
    files.RemoveStaleTemporaryFiles(SaveFilePrefix);
    Preferences preferences(files);
    HostServices services{options, stage, scheduler, audio, clock, random, files, preferences};
    const std::unique_ptr<engine::Application> application = makeApplication(services);
    engine::FrameLoop loop(stage, scheduler, audio, *application);
    engine::RunInWindow(WindowTitle, loop, {.passKeys = options.debugKeys});
}

}  // namespace zuvazoved::app
