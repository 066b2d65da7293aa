#include "missions/tutorial/tutorial_targets.hpp"

#include <functional>
#include <string>

#include "content/tutorial_art.hpp"
#include "missions/tutorial/tutorial_clip.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2::tutorial {

namespace {

namespace L = tutorial_layout;

constexpr const char* kBorn = "born";

double ticksOf(const Clip& c) {
  return static_cast<double>(c.stage()->ticks());
}

// How far a target has risen into place since it appeared, 0..1.
double riseOf(const Clip& c) {
  const double age = ticksOf(c) - c.var(kBorn, -1e9);
  return age / L::kRiseTicks;
}

ClipDefPtr zoneDef(Rect zone) {
  return ClipBuilder("h").shape(zone).build();
}

using TargetArt = std::function<void(Canvas&, const Clip&)>;

// A target sends the range on only while the range still waits in the
// target's own step (frames stepFirst..stepLast): one whose hit was still
// playing when the player skipped, or a second hit of the same target, ends
// quietly instead of sending the range back.
ClipDefPtr targetDef(const std::string& symbol, int frames, Rect zone,
                     const std::string& continueLabel, int stepFirst, int stepLast,
                     double floatScale, TargetArt art) {
  return ClipBuilder(symbol)
      .frames(frames)
      .script(1,
              [](Clip& c) {
                c.stop();
                if (!c.vars.count(kBorn)) c.vars[kBorn] = ticksOf(c);
              })
      .script(frames,
              [continueLabel, stepFirst, stepLast](Clip& c) {
                c.stop();
                Clip* range = c.parent();
                if (!range) return;
                const int at = range->currentFrame();
                if (at >= stepFirst && at <= stepLast) range->gotoAndPlay(continueLabel);
              })
      .place("h", zoneDef(zone), 1, 1)
      .art([art, zone, floatScale](Canvas& c, const Clip& self) {
        art(c, self);
        if (self.currentFrame() >= 2) {
          c.save();
          c.translate(zone.x + zone.width / 2, zone.y - 4);
          drawHitFloat(c, self.currentFrame() - 2, floatScale);
          c.restore();
        }
      })
      .build();
}

}  // namespace

ClipDefPtr dummyTargetDef() {
  static const ClipDefPtr def = targetDef(
      "practice_dummy", L::kDummyFrames, L::kDummyZone, "continue1", kStep1, kStep2 - 1, 1.2,
      [](Canvas& c, const Clip& self) { drawDummy(c, self.currentFrame(), ticksOf(self)); });
  return def;
}

ClipDefPtr bottleTargetDef() {
  static const ClipDefPtr def = targetDef(
      "practice_bottle", L::kBottleFrames, L::kBottleZone, "continue2", kStep2, kStep3 - 1, 0.8,
      [](Canvas& c, const Clip& self) { drawBottle(c, self.currentFrame(), riseOf(self)); });
  return def;
}

ClipDefPtr plateTargetDef() {
  static const ClipDefPtr def = targetDef(
      "practice_plate", L::kPlateFrames, L::kPlateZone, "continue3", kStep3, kContinue3 - 1, 0.8,
      [](Canvas& c, const Clip& self) { drawPlate(c, self.currentFrame(), riseOf(self)); });
  return def;
}

}  // namespace v2::tutorial
