#pragma once

#include <string>
#include <vector>

#include "platform/clip.hpp"

namespace v2 {

class Stage;

// A key standing in for a tap on the control named `clipName`: the topmost
// shown clip of that name receives each kind of event in order, but only
// when a tap could reach it, so a key never works a control that a panel or
// a dim layer has covered. True when the control was reached.
bool pressShortcut(Stage& stage, const std::string& clipName, const std::vector<EventKind>& kinds);

}  // namespace v2
