#include "levels/table_terms.h"

namespace levels {

// B, first, and OB stand on clear ways; G waits on OB under it and pink on B
// over it. Red's lane runs into G, y's into pink, W waits under pink, OR stands
// clear, Gry's lane runs into W and DP's into OR.
extern const LevelTable kLevel28{
    .level = 28,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"B", "L28_car_B_moved", 40, "", none, "L28_car_B", R, no, no, "obj_smoke", noLeave},
            {"OB", "L28_car_OB_moved", 18, "obj_OB_locked28_L", active, "L28_car_OB", L, yes, yes,
             "obj_smoke02", delayed},
            {"G", "L28_car_G_moved", 9, "obj_G_locked28_D", inert, "L28_car_G", D, no, no, "",
             noLeave},
            {"pink", "L28_car_pink_moved", 7, "obj_Pin_locked28_T", inert, "L28_car_pink", U, yes,
             no, "", noLeave},
            {"red", "L28_car_red_moved", 20, "obj_red_locked28_R", active, "L28_car_red", R, no, no,
             "", delayed},
            {"y", "L28_car_y_moved", 40, "obj_car_y_locked28_R", active, "L28_car_y", R, yes, yes,
             "obj_smoke", delayed},
            {"W", "L28_car_W_moved", 7, "obj_W_locked28_T", inert, "L28_car_W", U, no, no, "",
             noLeave},
            {"OR", "L28_car_OR_moved", 9, "obj_OR_locked28_D", inert, "L28_car_OR", D, yes, no, "",
             noLeave},
            {"Gry", "L28_car_Gry_moved", 22, "obj_Gry_locked28_R", active, "L28_car_Gry", R, no, no,
             "obj_smoke", immediate},
            {"DP", "L28_car_DP_moved", 20, "obj_Dpink_locked28_L", active, "L28_car_DP", L, yes,
             yes, "obj_smoke02", immediate},
        },
    .crashLists =
        {
            {{"obj_G_locked28_D", "L28_car_G", "obj_Pin_locked28_T", "L28_car_pink",
              "obj_W_locked28_T", "L28_car_W", "obj_OR_locked28_D", "L28_car_OR"},
             {"L28_car_B", "obj_car_y_locked28_R", "L28_car_y", "obj_Gry_locked28_R", "L28_car_Gry",
              "obj_Dpink_locked28_L", "L28_car_DP"}},
            {{"obj_G_locked28_D", "L28_car_G", "obj_Pin_locked28_T", "L28_car_pink",
              "obj_W_locked28_T", "L28_car_W", "obj_OR_locked28_D", "L28_car_OR",
              "obj_Dpink_locked28_L", "L28_car_DP"},
             {"obj_OB_locked28_L", "L28_car_OB"}},
            {{"obj_G_locked28_D", "L28_car_G", "obj_Pin_locked28_T", "L28_car_pink",
              "obj_W_locked28_T", "L28_car_W", "obj_OR_locked28_D", "L28_car_OR",
              "obj_Gry_locked28_R", "L28_car_Gry"},
             {"obj_red_locked28_R", "L28_car_red"}},
        },
    .failScreenBeforeCrashSound = true,
    .layout =
        {
            ".............",
            "5...........3",
            "............2",
            "..1..........",
            ".64..........",
            "9.7..........",
            "...80........",
            ".............",
        },
};

}  // namespace levels
