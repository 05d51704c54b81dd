#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/world.h"

namespace {

using engine::Instance;
using engine::Runtime;

// The overlap phase tests each holder only against the instances near it,
// in a room of a few instances or a crowded one. What a handler does during
// the phase counts from that moment on, exactly as if every pair were
// tested: an instance it moves onto a later holder, or thaws beside one, is
// met; one it moves away, destroys, freezes or changes into another object
// is not; and one it changes into a listed object is not either (it was no
// instance of it when the phase began).
class BroadPhase : public ::testing::TestWithParam<int> {};

TEST_P(BroadPhase, HandlersActWithinThePhaseAsIfEveryPairWereTested) {
    testing_support::World w;
    std::vector<std::string> log;
    struct Cast {
        Instance *runner, *doomed, *frozen, *changedAway, *changedIn, *thawed, *leaver;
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
                                         cast.thawed->frozen = false;
                                         cast.leaver->x = 3000;
                                     }}}});
    w.rt.defineObject({.name = "second", .box = box, .overlaps = {{"target", note}}});
    std::vector<engine::Placement> placed = {
        {"first", 0, 0},      {"mark", 10, 10},     {"target", 0, 600},  // the runner
        {"second", 400, 400}, {"target", 405, 405}, {"target", 410, 410},
        {"target", 395, 395}, {"target", 402, 402}, {"spare", 398, 398},
        {"target", 407, 407}, {"target", 412, 412},  // thawed, and moved away
    };
    for (int i = 0; i < GetParam(); ++i) placed.push_back({"spare", 2000 + 40 * i, 2000});
    w.rt.addRoom({.name = "r", .width = 6000, .height = 4000, .placed = placed});
    w.rt.start();
    const std::vector<Instance*> all = w.rt.instances();
    cast = {all[2], all[4], all[6], all[7], all[8], all[9], all[10]};
    cast.thawed->frozen = true;
    w.rt.step();
    EXPECT_EQ(log, (std::vector<std::string>{"first meets mark at 10", "second meets target at 400",
                                             "second meets target at 410",
                                             "second meets target at 407"}));
}

// Random play in a room of few or many instances: boxes that move, jump,
// stop, freeze and thaw, come and go and change their object, most steps a
// few of them, some steps all. The phase meets exactly the pairs that
// testing every holder against every instance, in the contract's order,
// finds in the room as it stands after the step.
class RandomRooms : public ::testing::TestWithParam<int> {};

TEST_P(RandomRooms, MeetExactlyWhatEveryPairTestedMeets) {
    testing_support::World w;
    std::mt19937 rng(20261227u + static_cast<unsigned>(GetParam()));
    const auto roll = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<std::string> met;
    const auto note = [&met](Runtime& r, Instance& self, Instance& other) {
        met.push_back(std::to_string(r.stepNumber()) + " " + std::to_string(self.id) + " " +
                      std::to_string(other.id));
    };
    const engine::PictureBox box{30, 20, 15, 10};
    const std::vector<std::string> kinds = {"plain", "holder", "other"};
    w.rt.defineObject({.name = "plain", .box = box});
    w.rt.defineObject({.name = "other", .box = {20, 30, 10, 15}, .overlaps = {{"plain", note}}});
    w.rt.defineObject({.name = "holder",
                       .box = box,
                       .overlaps = {{"other", note}, {"plain", note}, {"holder", note}}});
    const int count = GetParam();
    std::vector<engine::Placement> placed;
    for (int i = 0; i < count; ++i)
        placed.push_back({kinds[static_cast<std::size_t>(roll(3))], roll(600), roll(400)});
    const auto shake = [&](Runtime& r, Instance& self) {
        const bool storm = roll(20) == 0;  // a step in which everything may happen
        for (Instance* inst : r.instances()) {
            if (inst == &self || (!storm && roll(8) != 0)) continue;
            switch (roll(7)) {
                case 0:
                    inst->setMotion(static_cast<engine::Dir>(1 + roll(4)), 1 + roll(6));
                    break;
                case 1:
                    inst->setMotion(engine::Dir::None, 0);
                    break;
                case 2:
                    inst->x = roll(600), inst->y = roll(400);
                    break;
                case 3:
                    inst->frozen = !inst->frozen;
                    break;
                case 4:
                    r.change(*inst, kinds[static_cast<std::size_t>(roll(3))]);
                    break;
                case 5:
                    if (r.instances().size() > 2) r.destroy(*inst);
                    break;
                default:
                    r.create(kinds[static_cast<std::size_t>(roll(3))], roll(600), roll(400));
            }
        }
    };
    w.rt.defineObject({.name = "director", .step = shake});
    placed.push_back({"director", -1000, -1000});
    w.rt.addRoom({.name = "r", .width = 600, .height = 400, .placed = placed});
    w.rt.start();
    for (int step = 0; step < 400; ++step) {
        met.clear();
        w.rt.step();
        std::vector<std::string> expected;
        const std::vector<Instance*> all = w.rt.instances();
        for (Instance* h : all) {
            if (!h->live()) continue;
            for (const engine::OverlapRule& rule : h->object->overlaps)
                for (Instance* o : all)
                    if (o != h && o->live() && o->name() == rule.object &&
                        h->box().overlaps(o->box()))
                        expected.push_back(std::to_string(w.rt.stepNumber()) + " " +
                                           std::to_string(h->id) + " " + std::to_string(o->id));
        }
        ASSERT_EQ(met, expected) << "step " << w.rt.stepNumber();
    }
}

INSTANTIATE_TEST_SUITE_P(FewOrMany, RandomRooms, ::testing::Values(6, 14, 40, 120));

INSTANTIATE_TEST_SUITE_P(FewOrMany, BroadPhase, ::testing::Values(0, 100));

}  // namespace
