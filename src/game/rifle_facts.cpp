/*
 * Derives what the screens show of a rifle from its row in the gun table: frame counts become
 * seconds, and the finished cards are built once and shared.
 */
#include "game/rifle_facts.hpp"

#include <array>

#include "platform/stage.hpp"

namespace v2 {

GunRhythm gunRhythm(const GunData& gun) {
  const double fps = Stage::kFps;
  return {(gun.fireLast - 1) / fps, (gun.readyFrame() - gun.reloadStart) / fps};
}

const GunCard& rifleCard(int slot) {
  static const std::array<GunCard, kGuns.size()> cards = [] {
    std::array<GunCard, kGuns.size()> out;
    // Cards are filed by slot number, not table order, so the slots must run from 1 to the table's
    // size.
    for (const GunData& g : kGuns) {
      GunCard& card = out[static_cast<size_t>(g.slot - 1)];
      const GunRhythm r = gunRhythm(g);
      card.slot = g.slot;
      card.name = g.name;
      card.action = g.boltAction ? "Bolt action" : "Semi-automatic";
      card.rounds = g.rounds;
      card.fireSeconds = r.fireSeconds;
      card.reloadSeconds = r.reloadSeconds;
      card.magnification = g.magnification;
    }
    return out;
  }();
  return cards[static_cast<size_t>(gunData(slot).slot - 1)];
}

}  // namespace v2
