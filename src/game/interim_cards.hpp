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

// Places such a card on root frames first..last; the root stops on `first`
// unless `playOn`.
void placeInterimCard(ClipBuilder& root, const std::string& name, int first, int last,
                      const std::string& title, const std::string& subtitle,
                      const std::vector<InterimButton>& buttons, bool playOn = false);

}  // namespace v2
