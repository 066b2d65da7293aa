#pragma once

#include <string>
#include <vector>

#include "platform/canvas.hpp"

namespace v2 {

// How every screen that shows a rifle shows it: its picture and the card of
// its facts. The loadout's information panel and both weapon shops draw the
// same rifle from these.

// What is told of one gun (game/rifle_facts.hpp fills it from the gun table).
struct GunCard {
  int slot = 1;
  std::string name;
  std::string action;  // "Bolt action" or "Semi-automatic"
  int rounds = 1;
  double fireSeconds = 0;
  double reloadSeconds = 0;
  double magnification = 4;
};

// A side view of rifle `slot` (1 to 10), muzzle to the right, fitted into a
// box of `width` units (its height is width / 4) with its top-left at (x, y).
// Each slot has its own silhouette.
void drawRifle(Canvas& c, int slot, double x, double y, double width);

// Seconds as the cards write them: "1.2 s".
std::string formatSeconds(double seconds);

// The figures of a card in the order they are shown: a label, the value as
// written and a gauge from 0 to 1 (`pips`: counted in rounds, not a bar).
struct RifleFigure {
  std::string label;
  std::string value;
  double gauge = 0;
  bool pips = false;
};
std::vector<RifleFigure> rifleFigures(const GunCard& card);

}  // namespace v2
