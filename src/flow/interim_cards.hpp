#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/clip_def.hpp"

namespace v2 {

class ClipBuilder;
class GameRoot;

// A button of an interim card and what its press does.
struct InterimButton {
  std::string name;
  std::string label;
  std::function<void(GameRoot&)> action;
};

// A plain card for a screen still to come: its title, a subtitle ("%d" shows
// the missions completed) and its buttons, wired each time it appears.
ClipDefPtr interimCardDef(const std::string& symbol, const std::string& title,
                          const std::string& subtitle, const std::vector<InterimButton>& buttons);

// Plain cards for the stretches of the root timeline whose screens are still
// to come, with buttons that keep every way into and out of the menu open.
void addInterimCards(ClipBuilder& root);

}  // namespace v2
