#include "levels/table_terms.h"

namespace levels {

// Red, first, has an open lane, with DP behind it; pink stands clear. y
// waits on pink; G waits on OR and B on G, in one column; OB waits on W and
// then on B.
extern const LevelTable kLevel22{
    .level = 22,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"red", "L22_car_red_moved", 20, "", none, "L22_car_red", R, no, no, "", noLeave},
            {"pink", "L22_car_pink_moved", 37, "obj_Pin_locked22_L", active, "L22_car_pink", L, no,
             no, "obj_smoke02", delayed},
            {"DP", "L22_car_DP_moved", 20, "obj_Dpink_locked22_R", active, "L22_car_DP", R, yes,
             yes, "", delayed},
            {"y", "L22_car_y_moved", 37, "obj_car_y_locked22_L", inert, "L22_car_y", L, no, no,
             "obj_smoke02", noLeave},
            {"W", "L22_car_W_moved", 9, "obj_W_locked22_D", inert, "L22_car_W", D, no, no, "",
             noLeave},
            {"OR", "L22_car_OR_moved", 7, "obj_OR_locked22_T", inert, "L22_car_OR", U, yes, no, "",
             noLeave},
            {"G", "L22_car_G_moved", 7, "obj_G_locked22_T", inert, "L22_car_G", U, no, no, "",
             noLeave},
            {"B", "L22_car_B_moved", 7, "obj_B_locked22_T", inert, "L22_car_B", U, yes, no, "",
             noLeave},
            {"OB", "L22_car_OB_moved", 37, "obj_OB_locked22_L", active, "L22_car_OB", L, yes, yes,
             "obj_smoke02", immediate},
        },
    // The y car's locked form is inert and lists nothing; its free form
    // holds the same list as pink's locked form.
    .crashLists =
        {
            {{"obj_Dpink_locked22_R", "L22_car_DP", "obj_W_locked22_D", "L22_car_W",
              "obj_OR_locked22_T", "L22_car_OR", "obj_G_locked22_T", "L22_car_G",
              "obj_B_locked22_T", "L22_car_B"},
             {"L22_car_red"}},
            {{"obj_W_locked22_D", "L22_car_W", "obj_OR_locked22_T", "L22_car_OR",
              "obj_G_locked22_T", "L22_car_G", "obj_B_locked22_T", "L22_car_B"},
             {"obj_Pin_locked22_L", "L22_car_pink", "obj_Dpink_locked22_R", "L22_car_DP",
              "L22_car_y", "obj_OB_locked22_L", "L22_car_OB"}},
        },
    .layout =
        {
            "..3........1.",
            "...........24",
            "......6......",
            "......7......",
            "......85....9",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
