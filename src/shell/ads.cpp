// The interstitial advertisement: one request, and the advertisement shown on
// entering the level select while the service reads exactly "Ready".

#include "shell/objects.h"

namespace shell {

void defineAds(engine::Runtime& rt, const std::string& adUnit) {
    rt.defineObject({.name = "obj_ads",
                     .create =
                         [adUnit](engine::Runtime& r, engine::Instance&) {
                             r.adInitialise(adUnit);
                             r.adRequest();
                             r.globals()["interLoading"] = "1";
                         },
                     // On phones only: ask again while nothing is ready and no
                     // request is pending. The pending mark is never cleared.
                     .step =
                         [](engine::Runtime& r, engine::Instance&) {
                             if (r.platform() != "iOS" && r.platform() != "Android") return;
                             if (r.adStatus() != "Ready" && r.globals()["interLoading"] == "0") {
                                 r.adRequest();
                                 r.globals()["interLoading"] = "1";
                             }
                         }});
}

}  // namespace shell
