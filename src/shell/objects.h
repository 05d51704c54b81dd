#pragma once

// Shared by the shell's object definitions.

#include <functional>
#include <string>

#include "engine/look.h"
#include "engine/runtime.h"

namespace shell {

// Depths: the deeper draws first.
constexpr int kDepthPanel = -50;
constexpr int kDepthButton = -60;
constexpr int kDepthHint = -40;
constexpr int kDepthCover = -1000;

// A button: shows its look, and acts on a pointer release over it, always
// playing `button` first.
engine::ObjectType button(const std::string& name, engine::PictureBox box, engine::Look look,
                          std::function<void(engine::Runtime&, engine::Instance&)> action);

// The look of a button that shows a label on the colour of its role, which
// says what it does: "go" on from where the game stopped, "again" from the
// start, "navigate" to another room, "stop" the game.
engine::Look labelled(const std::string& role, const std::string& label);

void defineProgressObjects(engine::Runtime& rt);
void defineLevelSelect(engine::Runtime& rt);
void defineCountdown(engine::Runtime& rt);
void definePanels(engine::Runtime& rt);
void defineTitleObjects(engine::Runtime& rt);
void defineAds(engine::Runtime& rt, const std::string& adUnit);

// The level select's entry code: shows the interstitial when it is ready.
void levelSelectEntry(engine::Runtime& rt, engine::Instance&);

}  // namespace shell
