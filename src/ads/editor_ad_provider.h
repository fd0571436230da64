#pragma once

#include "ads/ad_provider.h"

namespace zuvazoved::ads {

/// Rewards at once and shows nothing. For development: the shipped game never makes one.
class EditorAdProvider final : public IAdProvider {
public:
    std::string_view Name() const override { return "EditorAdProvider"; }
    bool IsInitialized() const override { return initialized; }

    void Initialize(const AdSettings& /*settings*/, AdInitCallback completed) override {
        initialized = true;
        completed(true, "");
    }

    bool IsReady(AdPlacement /*placement*/) override { return true; }
    void Load(AdPlacement /*placement*/) override {}

    void Show(AdPlacement /*placement*/, const std::string& /*scene*/, AdShowCallback completed) override {
        completed(AdShowResult::Completed());
    }

    void HideBanner() override {}

private:
    bool initialized = false;
};

}  // namespace zuvazoved::ads
