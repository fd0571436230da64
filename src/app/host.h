#pragma once

#include <functional>
#include <memory>

#include "app/host_options.h"
#include "base/clock.h"
#include "base/file_store.h"
#include "base/preferences.h"
#include "base/random.h"
#include "engine/frame_loop.h"

namespace zuvazoved::app {

/// What the host gives the application that it runs. All of it lives until the window closes.
struct HostServices {
    const HostOptions& options;
    engine::Stage& stage;
    engine::TaskScheduler& scheduler;
    engine::Audio& audio;
    const Clock& clock;
    Random& random;
    FileStore& files;
    Preferences& preferences;
};

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>(HostServices& services)>;

/// Finds the assets from wherever it is started, opens the audio and the window and runs the application in them
/// until it quits or the window closes. Throws `engine::AssetError` or `std::runtime_error` with one line.
void RunHost(const HostOptions& options, const ApplicationFactory& makeApplication);

}  // namespace zuvazoved::app
