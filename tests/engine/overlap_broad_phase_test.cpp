#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world.h"

namespace {

using engine::Instance;
using engine::Runtime;

// The overlap phase tests each holder only against the instances near it,
// in a room of a few instances or a crowded one. What a handler does during
// the phase counts from that moment on, exactly as if every pair were
// tested: an instance it moves onto a later holder is met; one it destroys,
// freezes or changes into another object is not; and one it changes into a
// listed object is not either (it was no instance of it when the phase began).
class BroadPhase : public ::testing::TestWithParam<int> {};

TEST_P(BroadPhase, HandlersActWithinThePhaseAsIfEveryPairWereTested) {
    testing_support::World w;
    std::vector<std::string> log;
    struct Cast {
        Instance *runner, *doomed, *frozen, *changedAway, *changedIn;
    } cast{};
    const auto note = [&log](Runtime&, Instance& self, Instance& other) {
        log.push_back(self.name() + " meets " + other.name() + " at " + std::to_string(other.x));
    };
    const engine::PictureBox box{20, 20, 0, 0};
    w.rt.defineObject({.name = "target", .box = box});
    w.rt.defineObject({.name = "spare", .box = box});
    w.rt.defineObject({.name = "mark", .box = box});
    w.rt.defineObject({.name = "first",
                       .box = box,
                       .overlaps = {{"mark", [&](Runtime& r, Instance& self, Instance& other) {
                                         note(r, self, other);
                                         cast.runner->x = 400;
                                         cast.runner->y = 400;
                                         r.destroy(*cast.doomed);
                                         cast.frozen->frozen = true;
                                         r.change(*cast.changedAway, "spare");
                                         r.change(*cast.changedIn, "target");
                                     }}}});
    w.rt.defineObject({.name = "second", .box = box, .overlaps = {{"target", note}}});
    std::vector<engine::Placement> placed = {
        {"first", 0, 0},      {"mark", 10, 10},     {"target", 0, 600},  // the runner
        {"second", 400, 400}, {"target", 405, 405}, {"target", 410, 410},
        {"target", 395, 395}, {"target", 402, 402}, {"spare", 398, 398},
    };
    for (int i = 0; i < GetParam(); ++i) placed.push_back({"spare", 2000 + 40 * i, 2000});
    w.rt.addRoom({.name = "r", .width = 6000, .height = 4000, .placed = placed});
    w.rt.start();
    const std::vector<Instance*> all = w.rt.instances();
    cast = {all[2], all[4], all[6], all[7], all[8]};
    w.rt.step();
    EXPECT_EQ(log, (std::vector<std::string>{"first meets mark at 10", "second meets target at 400",
                                             "second meets target at 410"}));
}

INSTANTIATE_TEST_SUITE_P(FewOrMany, BroadPhase, ::testing::Values(0, 100));

}  // namespace
