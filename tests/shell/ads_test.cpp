// The interstitial advertisement: requested once, shown on entering the level
// select while the service reads exactly "Ready", asked again only on phones.

#include <gtest/gtest.h>

#include "shell/progress.h"
#include "shell/shell.h"
#include "support/game_world.h"

namespace {

using testing_support::GameWorld;
using testing_support::progressFile;

TEST(Ads, RequestedOnceAndShownOnEveryEntryWhileExactlyReady) {
    struct Case {
        const char* status;
        bool shown;
    };
    for (const Case c : {Case{"Not available", false}, Case{"Ready", true}, Case{"ready", false},
                         Case{"Ready ", false}, Case{"", false}}) {
        GameWorld w;
        EXPECT_EQ(w.eventsSince(0),
                  (std::vector<std::string>{"room title_room", "ad init test-unit", "ad request"}));
        w.ads.statusText = c.status;
        w.toLevelSelect();  // by the title timer
        w.tapAndStep("obj_level_01");
        w.tapAndStep("obj_signal_01");
        ASSERT_TRUE(w.stepUntilRoom("level_01_play"));
        w.tapAndStep("obj_pause");
        w.tapAndStep("obj_menu");  // by the menu button
        ASSERT_EQ(w.rt.room().name, "LEVELS_ROOM");
        EXPECT_EQ(w.count("180 ad show"), c.shown ? 1 : 0) << c.status;
        EXPECT_EQ(w.ads.shown, c.shown ? 2 : 0) << c.status;
        EXPECT_EQ(w.ads.requests, 1);
    }
}

TEST(Ads, TheStepHandlerAsksAgainOnlyOnPhonesAndNeverWhilePending) {
    for (const char* platform : {"Linux", "iOS", "Android"}) {
        testing_support::World base;
        engine::Runtime rt(base.audio, base.storage, base.ads, platform);
        game::build(rt, {});
        rt.start();
        for (int i = 0; i < 10; ++i) rt.step();
        EXPECT_EQ(base.ads.requests, 1) << platform;  // the pending mark is never cleared
        rt.globals()["interLoading"] = "0";
        rt.step();
        EXPECT_EQ(base.ads.requests, std::string(platform) == "Linux" ? 1 : 2) << platform;
    }
}

}  // namespace
