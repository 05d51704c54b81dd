#pragma once

// The desktop's advertising service. This platform has none: it reports
// "Not available", never "Ready", and shows nothing. A headless run's script
// may set the status it reports (`ad status TEXT`), to drive the game's
// advertisement rules the way a phone's service would.

#include <string>
#include <utility>

#include "engine/ports.h"

namespace platform {

class DesktopAdService : public engine::AdService {
public:
    void initialise(const std::string&) override {}
    void request() override {}
    std::string status() override { return status_; }
    void show() override {}

    void reportStatus(std::string text) { status_ = std::move(text); }

private:
    std::string status_ = "Not available";
};

}  // namespace platform
