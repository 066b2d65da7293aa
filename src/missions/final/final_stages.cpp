/*
 * Draws and places the settings and people of the three fights, and builds the black cards and
 * fades that join them. placeStage puts a cached backdrop, three opponents and the player's hit
 * marks on one frame range; the opponents come from gunnerDef or thirdDef, which give them the
 * body states that the mission's effects switch by label. The mission record refers to the names
 * T1, T2 and T3 and to the label "death", so these must stay the same on each stage. The card and
 * fade clips play once and stop on their last frame.
 */
#include "missions/final/final_stages.hpp"

#include <algorithm>
#include <cmath>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "missions/assault/gunner.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "platform/clip.hpp"

namespace v2::final_mission {

namespace {

using scene::TimeOfDay;

constexpr double kScale = 1.4;

// The final's gunmen: each rifle's bursts at their frames, the shot that
// hits on the second pass.
const assault::GunnerTiming kGunner1{49,
                                     62,
                                     74,
                                     "loopy",
                                     8,
                                     {{25, assault::GunnerSound::Ak47},
                                      {29, assault::GunnerSound::AiryWhoosh},
                                      {31, assault::GunnerSound::Ak47},
                                      {37, assault::GunnerSound::Ak47},
                                      {43, assault::GunnerSound::Ak47},
                                      {49, assault::GunnerSound::Ak47},
                                      {49, assault::GunnerSound::SqueakyWhoosh, true}}};
// T2 uses this timing on every stage and T1 uses kGunner1, so their listed rifle sounds fall on
// different frames: 53, 65, 77 and 89 here against 25, 31, 37, 43 and 49. In both tables the entry
// marked true sits on the frame given as the first value, 89 here and 49 there.
const assault::GunnerTiming kGunner2{89,
                                     99,
                                     113,
                                     "loopdoop",
                                     8,
                                     {{53, assault::GunnerSound::Ak47},
                                      {55, assault::GunnerSound::SqueakyWhoosh},
                                      {65, assault::GunnerSound::Ak47},
                                      {77, assault::GunnerSound::Ak47},
                                      {78, assault::GunnerSound::AiryWhoosh},
                                      {89, assault::GunnerSound::Ak47, true}}};

// A body that is down carries no zone: a further hit on it counts nothing.
BodyState down(BodyState body) {
  // With a zone left on the body, three shots into the same man would bring the count to three and
  // win the stage while the others still stood.
  body.zone = nullptr;
  return body;
}

ClipDefPtr gunnerDef(const std::string& symbol, const PersonLook& look,
                     const assault::GunnerTiming& timing, double facing) {
  PersonSpec spec;
  spec.symbol = symbol;
  spec.states = {assault::gunnerBody("react", look, timing, facing, kScale),
                 down(rigState("death", look, Pose::Death, 60, false, facing, kScale))};
  return buildPersonClip(spec);
}

ClipDefPtr thirdDef(const std::string& symbol, const PersonLook& look, Pose idle, double facing) {
  PersonSpec spec;
  spec.symbol = symbol;
  // A looping idle pose runs for its own length so that its end meets its start; other poses get
  // 90 frames. Fleeing and dying are not looped, so a fallen body does not get up again.
  spec.states = {
      rigState("idle", look, idle, poseLoops(idle) ? poseLength(idle) : 90, true, facing, kScale),
      rigState("react", look, Pose::Flee, 90, false, facing, kScale),
      down(rigState("death", look, Pose::Death, 60, false, facing, kScale))};
  return buildPersonClip(spec);
}

PersonLook gunman(uint32_t seed, Color coat) {
  PersonLook look = casualLook(seed);
  // These lines overwrite parts of the seeded casual look, so they must follow it. Gunmen then
  // differ by coat and by whatever the seed sets that is left alone here. Callers may overwrite
  // again, as the roof lookout does with a phone in place of the rifle.
  look.topType = TopType::Coat;
  look.top = coat;
  look.trousers = Color::hex(0x1c1e24);
  look.hairStyle = HairStyle::Cap;
  look.hat = Color::hex(0x121316);
  look.item = Item::Rifle;
  look.build = Build::Heavy;
  return look;
}

// --- The roof of Meridian Tower --------------------------------------------------

constexpr double kRoofDeck = 268;

void drawRoof(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kRoofDeck}, TimeOfDay::Night, 0, 7);
  scene::drawSkyline(c, {0, 150, 480, 120}, TimeOfDay::Night, 0, 3);
  scene::drawSkyline(c, {0, 190, 480, 80}, TimeOfDay::Night, 1, 5);
  // The deck starts 30 above kRoofDeck, at 238, and runs to the canvas edge at 320. Both skylines
  // reach down to 270, so the deck is drawn after them to cover their feet.
  scene::drawRoofDeck(c, {0, kRoofDeck - 30, 480, 320 - kRoofDeck + 30}, TimeOfDay::Night);
  scene::drawWaterTank(c, 410, kRoofDeck - 4, 1.3, TimeOfDay::Night);
  scene::drawAntenna(c, 300, kRoofDeck - 26, 120, 0);
  // The helipad's painted H and its ring.
  c.beginPath();
  c.arc(240, 300, 60, 0, 2 * 3.14159265);
  c.stroke(Color::hex(0xd8c85a, 0.55), 3);
  c.text("MERIDIAN", 240, 312, 14, Font::CondensedBold, Color::hex(0xd8c85a, 0.5), Align::Center);
  scene::drawAcUnit(c, 70, kRoofDeck + 6, 1.6, 0, TimeOfDay::Night);
  scene::drawParapet(c, 0, 480, kRoofDeck - 30, 8, TimeOfDay::Night);
}

void placeRoof(ClipBuilder& b, int first, int last) {
  b.place("bg", mission_kit::cachedBackdrop("final.roof", drawRoof), first, last);
  b.place("T3",
          thirdDef(
              "final_lookout",
              [] {
                PersonLook l = gunman(23, Color::hex(0x384a3a));
                l.item = Item::Phone;
                l.hairStyle = HairStyle::Short;
                return l;
              }(),
              Pose::Talk, 1),
          first, last, 250, kRoofDeck - 6);
  b.place("T1", gunnerDef("final_roof_gunner1", gunman(11, Color::hex(0x2b3038)), kGunner1, 1),
          first, last, 118, kRoofDeck + 2);
  b.place("T2", gunnerDef("final_roof_gunner2", gunman(19, Color::hex(0x33302c)), kGunner2, -1),
          first, last, 372, kRoofDeck);
}

// --- The docks -------------------------------------------------------------------

constexpr double kQuay = 262;

void drawContainer(Canvas& c, double x, double bottom, double w, double h, Color paint) {
  c.beginPath();
  c.rect(x, bottom - h, w, h);
  c.fill(Gradient::linear(x, 0, x + w, 0, {{0, paint}, {1, paint.mix(Color::hex(0x000000), 0.4)}}));
  c.beginPath();
  // Ribs stand 5 apart and must start more than 2 before the right edge: a box 28 wide gets five,
  // at 4, 9, 14, 19 and 24, since 29 is past the limit of 26. They share one path and one fill.
  for (double px = x + 4; px < x + w - 2; px += 5) c.rect(px, bottom - h + 2, 1.4, h - 4);
  c.fill(Color::hex(0x000000, 0.22));
  c.fillRect(x, bottom - h, w, 2, Color::hex(0xffffff, 0.12));
}

void drawDocks(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, 200}, TimeOfDay::Night, 0, 11);
  scene::drawSea(c, {0, 170, 480, 60}, TimeOfDay::Night, 0);
  // A container ship moored across the basin, and a crane over the quay.
  art::polygon(c, {{250, 196}, {470, 196}, {456, 214}, {262, 214}}, Color::hex(0x2a2f3a));
  for (int i = 0; i < 6; ++i) {
    drawContainer(c, 268 + i * 30, 196, 28, 12, Color::hex(i % 2 ? 0x8a3a2a : 0x2d5a7a));
  }
  c.fillRect(440, 170, 20, 26, Color::hex(0xdcdcd0));
  c.fillRect(444, 176, 12, 4, Color::hex(0xffd27a));
  c.beginPath();
  c.moveTo(60, 230);
  c.lineTo(60, 40);
  c.lineTo(210, 40);
  c.moveTo(60, 70);
  c.lineTo(140, 40);
  c.moveTo(80, 230);
  c.lineTo(80, 40);
  c.stroke(Color::hex(0xc08a2a), 3);
  c.beginPath();
  c.moveTo(190, 40);
  c.lineTo(190, 120);
  c.stroke(Color::hex(0x101010), 1);
  // The quay: concrete, a bollard, stacked containers.
  c.beginPath();
  c.rect(0, 226, 480, 94);
  c.fill(Gradient::linear(0, 226, 0, 320, {{0, Color::hex(0x4c4a46)}, {1, Color::hex(0x26251f)}}));
  c.fillRect(0, 226, 480, 3, Color::hex(0xd8c85a, 0.7));
  drawContainer(c, 10, kQuay + 4, 120, 48, Color::hex(0x9a4a24));
  // Rests exactly on the box below: this bottom is kQuay - 44 and the lower top is kQuay + 4 - 48,
  // both 218. Changing the lower box's height means changing this bottom as well.
  drawContainer(c, 20, kQuay - 44, 100, 40, Color::hex(0x2e6a5a));
  drawContainer(c, 336, kQuay + 6, 140, 52, Color::hex(0x30507a));
  c.ellipse(250, 268, 9, 4);
  c.fill(Color::hex(0x1a1a1a));
  c.fillRect(244, 256, 12, 12, Color::hex(0x2a2a2a));
  // Lamps along the quay.
  for (double x : {170.0, 310.0}) scene::drawLampPost(c, x, 230, 1.2, true);
}

void placeDocks(ClipBuilder& b, int first, int last) {
  b.place("bg", mission_kit::cachedBackdrop("final.docks", drawDocks), first, last);
  b.place("T3",
          thirdDef(
              "final_fixer",
              [] {
                PersonLook l = casualLook(61);
                l.topType = TopType::Coat;
                l.top = Color::hex(0x3a3028);
                l.hairStyle = HairStyle::Hat;
                l.hat = Color::hex(0x1e1a16);
                l.item = Item::Phone;
                return l;
              }(),
              Pose::Talk, -1),
          first, last, 262, kQuay);
  b.place("T1", gunnerDef("final_dock_gunner1", gunman(31, Color::hex(0x252a30)), kGunner1, 1),
          first, last, 150, kQuay + 18);
  // He stands on the right-hand container: its top is kQuay + 6 - 52, the same 216 as his feet at
  // kQuay - 46.
  b.place("T2", gunnerDef("final_dock_gunner2", gunman(47, Color::hex(0x2e2a26)), kGunner2, -1),
          first, last, 400, kQuay - 46);
}

// --- Sand's office ---------------------------------------------------------------

constexpr double kOfficeFloor = 280;

void drawOffice(Canvas& c) {
  // Glass from wall to wall over the city at night.
  c.beginPath();
  c.rect(0, 0, 480, kOfficeFloor);
  c.fill(Color::hex(0x2a2622));
  scene::drawSky(c, {20, 24, 440, 200}, TimeOfDay::Night, 0, 13);
  scene::drawSkyline(c, {20, 120, 440, 104}, TimeOfDay::Night, 0, 17);
  c.beginPath();
  // Six bars, at 20, 108, 196, 284, 372 and 460. The step of 88 divides the 440 width exactly, so
  // the <= test takes in the bar at the right edge.
  for (double x = 20; x <= 460; x += 88) c.rect(x - 2, 20, 4, 208);
  c.rect(16, 20, 448, 4);
  c.rect(16, 224, 448, 6);
  c.fill(Color::hex(0x151310));
  // Panelling under the glass and the carpet.
  c.fillRect(0, 230, 480, kOfficeFloor - 230, Color::hex(0x4a3222));
  c.beginPath();
  c.rect(0, kOfficeFloor, 480, 320 - kOfficeFloor);
  c.fill(Gradient::linear(0, kOfficeFloor, 0, 320,
                          {{0, Color::hex(0x5a1e1e)}, {1, Color::hex(0x2a0e0e)}}));
  // The chairman's desk with its lamp and the files.
  scene::drawTable(c, 300, kOfficeFloor, 130, 1.6, Color::hex(0x3a2414));
  scene::drawLamp(c, 350, kOfficeFloor - 34, 1.2, scene::LampKind::Table, true);
  c.fillRect(262, kOfficeFloor - 38, 26, 4, Color::hex(0xd8c8a0));
  c.fillRect(266, kOfficeFloor - 41, 22, 3, Color::hex(0xc8b890));
  // The door he came through, open on the lit corridor.
  c.fillRect(14, 150, 50, kOfficeFloor - 150, Color::hex(0xffe2a8));
  art::polygon(c, {{64, 150}, {84, 144}, {84, kOfficeFloor + 6}, {64, kOfficeFloor}},
               Color::hex(0x5a3a24));
}

void placeOffice(ClipBuilder& b, int first, int last) {
  b.place("bg", mission_kit::cachedBackdrop("final.office", drawOffice), first, last);
  // The mission's script for this stage puts the guard in his death state on arrival, so he lies
  // by the open door and only T1 and T2 are left to fight.
  b.place("T3", thirdDef("final_door_guard", gunman(71, Color::hex(0x202226)), Pose::Idle, 1),
          first, last, 70, kOfficeFloor + 14);
  PersonLook sand = casualLook(83);
  sand.topType = TopType::SuitJacket;
  sand.top = Color::hex(0x1e2430);
  sand.shirt = Color::hex(0xf4f0e8);
  sand.tie = true;
  sand.tieColor = Color::hex(0x8a1a1a);
  sand.hairStyle = HairStyle::Short;
  sand.hair = Color::hex(0xc8c8c8);
  sand.item = Item::Pistol;
  PersonLook guard = gunman(91, Color::hex(0x22262c));
  guard.hairStyle = HairStyle::Bald;
  guard.sunglasses = true;
  b.place("T1", gunnerDef("final_bodyguard", guard, kGunner1, 1), first, last, 170,
          kOfficeFloor + 10);
  b.place("T2", gunnerDef("final_sand", sand, kGunner2, -1), first, last, 400, kOfficeFloor - 2);
}

// Climbs in a straight line from 0 at a to 1 at b and holds those values outside the range:
// ramp(6, 1, 12) is 5 / 11, about 0.45. b must be greater than a, since equal values would divide
// by zero.
double ramp(double t, double a, double b) {
  return std::clamp((t - a) / (b - a), 0.0, 1.0);
}

}  // namespace

void placeStage(ClipBuilder& b, Stage stage, int first, int last) {
  switch (stage) {
    case Stage::Roof:
      placeRoof(b, first, last);
      break;
    case Stage::Docks:
      placeDocks(b, first, last);
      break;
    case Stage::Office:
      placeOffice(b, first, last);
      break;
  }
  assault::placePlayerHitMarks(b, first, last);
}

ClipDefPtr stageCardDef(const char* place, int frames) {
  // The art runs long after this call returns, so it captures a string of its own and not the
  // caller's pointer.
  const std::string name = place;
  return ClipBuilder(std::string("final_card_") + place)
      .frames(frames)
      .script(frames, [](Clip& c) { c.stop(); })
      .art([name, frames](Canvas& c, const Clip& self) {
        const double t = self.currentFrame();
        c.beginPath();
        c.rect(0, 0, 480, 320);
        c.fill(Color::hex(0x000000, ramp(t, 1, frames * 0.45)));
        // On a 20-frame card the name starts to show after frame 8, just as the black becomes full
        // at 9, and is solid at 15. The same k widens the red rule from the centre: at 0.5 it
        // spans 210 to 270.
        const double k = ramp(t, frames * 0.4, frames * 0.75);
        if (k <= 0) return;
        c.text(name, 240, 166, 22, Font::CondensedBold, Color::hex(0xe8e0d0, k), Align::Center);
        c.fillRect(240 - 60 * k, 176, 120 * k, 1.5, Color::hex(0xb02a2a, k));
      })
      .build();
}

// Fully black on frame 1, so it takes over from the card's black without a flash. On frame 12 it
// is clear, stops and draws nothing more, so it can stay in place over a fight of any length.
ClipDefPtr stageFadeInDef() {
  constexpr int kFrames = 12;
  return ClipBuilder("final_fade_in")
      .frames(kFrames)
      .script(kFrames, [](Clip& c) { c.stop(); })
      .art([](Canvas& c, const Clip& self) {
        const double a = 1 - ramp(self.currentFrame(), 1, kFrames);
        if (a <= 0) return;
        c.beginPath();
        c.rect(0, 0, 480, 320);
        c.fill(Color::hex(0x000000, a));
      })
      .build();
}

// For the 41 frames the mission asks for, the picture stays clear until about frame 12 and then
// darkens evenly to full black at 41, which leaves time to see the last man fall.
ClipDefPtr fightEndDef(int frames) {
  return ClipBuilder("final_fight_end")
      .frames(frames)
      .script(frames, [](Clip& c) { c.stop(); })
      .art([frames](Canvas& c, const Clip& self) {
        const double t = self.currentFrame();
        c.beginPath();
        c.rect(0, 0, 480, 320);
        c.fill(Color::hex(0x000000, ramp(t, frames * 0.3, frames)));
      })
      .build();
}

ClipDefPtr closingShotDef(int frames) {
  const ClipDefPtr city = mission_kit::cachedBackdrop("final.closing", [](Canvas& c) {
    scene::drawSky(c, {0, 0, 480, 320}, TimeOfDay::Night, 0, 29);
    scene::drawSkyline(c, {0, 200, 480, 120}, TimeOfDay::Night, 0, 31);
    // Meridian Tower, its top floor lit, the chairman's window shot through.
    scene::drawGlassTower(c, {196, 40, 88, 280}, TimeOfDay::Night, 37);
    c.fillRect(200, 52, 80, 14, Color::hex(0xffd9a0, 0.85));
    c.beginPath();
    // Seven cracks 0.9 radians apart end at 5.4, short of a full turn at about 6.28, so none falls
    // on another. They reach 12 across but only 6 up or down, which keeps them between y 53 and
    // 65, inside the lit strip from 52 to 66.
    for (int i = 0; i < 7; ++i) {
      const double a = i * 0.9;
      c.moveTo(252, 59);
      c.lineTo(252 + std::cos(a) * 12, 59 + std::sin(a) * 6);
    }
    c.stroke(Color::hex(0x3a2a1a), 0.8);
    c.text("MERIDIAN", 240, 36, 9, Font::CondensedBold, Color::hex(0xff5a4a, 0.8), Align::Center);
    // Drawn last so that the near roofs, from y 250 down, hide the foot of the tower.
    scene::drawSkyline(c, {0, 250, 480, 70}, TimeOfDay::Night, 1, 41);
  });
  // The stages' own fade opens this shot too: of the 35 frames the mission gives it, the city is
  // fully clear from frame 12 on.
  return ClipBuilder("final_closing_shot")
      .frames(frames)
      .script(frames, [](Clip& c) { c.stop(); })
      .place("city", city, 1, frames)
      .place("closing_fade", stageFadeInDef(), 1, frames)
      .build();
}

}  // namespace v2::final_mission
