#include "missions/catalogue/m09_meeting/scene.hpp"

#include "content/person_rig.hpp"
#include "content/ui_clips.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/mission_events.hpp"
#include "platform/canvas.hpp"
#include "platform/clip.hpp"

namespace v2::scene09 {

namespace {

// Frames of the target's idle body.
constexpr int kSigns = 577;
constexpr int kHandsOver = 598;
constexpr int kIdleLast = 672;

// The contract in the target's hand, a sheet held at chest height.
ClipDefPtr paperDef() {
  return makeArtDef(
      "paper", [](Canvas& c, const Clip&) { c.fillRect(6, -34, 9, 12, Color::hex(0xf4f1e8)); });
}

// A mask on frame 1 and, pulled off, on frame 2.
ClipDefPtr maskDef() {
  return ClipBuilder("maskMC")
      .frames(2)
      .script(1, [](Clip& c) { c.stop(); })
      .art([](Canvas& c, const Clip& self) {
        c.fillRect(-4, self.currentFrame() == 1 ? -52 : -20, 8, 5, Color::hex(0x20242c));
      })
      .build();
}

ClipDefPtr targetDef() {
  const PersonLook look = casualLook(29);
  BodyState idle = rigState("idle", look, Pose::Talk, kIdleLast, false);
  idle.events = {{kSigns, ev::setFlag(&GameState::signed_, true)},
                 {kHandsOver, ev::hold("T3", "takepaper")}};
  BodyState react = rigState("react", look, Pose::Flinch, 90, false);
  BodyState death = rigState("death", look, Pose::Death, 60, false);
  for (BodyState* s : {&idle, &react, &death}) s->parts = {{"p", paperDef()}};
  PersonSpec spec;
  spec.symbol = "signer";
  spec.states = {idle, react, death};
  return buildPersonClip(spec);
}

ClipDefPtr receiverDef() {
  const PersonLook look = casualLook(31);
  PersonSpec spec;
  spec.symbol = "receiver";
  spec.states = {rigState("idle", look, Pose::Idle, 90, true),
                 rigState("takepaper", look, Pose::Wave, 60, false),
                 rigState("react", look, Pose::Flinch, 90, false),
                 rigState("death", look, Pose::Death, 60, false)};
  for (BodyState& s : spec.states) s.parts = {{"maskMC", maskDef()}};
  spec.events = {{4, ev::holdAt("T3.s.maskMC", 2)}};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  mission_kit::placePlaceholderScene(b, {"T1", "T2", "T3", "T4"}, 4,
                                     {{"T2", targetDef()}, {"T3", receiverDef()}});
}

}  // namespace v2::scene09
