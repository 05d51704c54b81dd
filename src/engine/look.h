#pragma once

// Look tags: what an object's picture shows, written by the game into its
// object types and read by the front ends' painters. No rule reads them.

#include <map>
#include <string>

namespace engine {

struct ObjectType;

using Look = std::map<std::string, std::string>;

// A tag whose value differs in one of the object's frames holds that frame's
// value under its key and the frame's number: "label@1" is the label that
// frame 1 shows.
std::string frameKey(const std::string& key, int frame);

// The value of a tag in `frame`: the frame's own, else the tag's; empty when
// the object has neither.
const std::string& lookValue(const ObjectType& type, const std::string& key, int frame = 0);

}  // namespace engine
