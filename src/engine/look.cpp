// Reading an object's look tags, a frame's own value first.

#include "engine/look.h"

#include "engine/runtime.h"

namespace engine {

std::string frameKey(const std::string& key, int frame) {
    return key + "@" + std::to_string(frame);
}

const std::string& lookValue(const ObjectType& type, const std::string& key, int frame) {
    static const std::string none;
    if (auto it = type.look.find(frameKey(key, frame)); it != type.look.end()) return it->second;
    if (auto it = type.look.find(key); it != type.look.end()) return it->second;
    return none;
}

}  // namespace engine
