#pragma once

#include <array>
#include <string>

#include "platform/canvas.hpp"

namespace v2 {

// The ten gun slots: the timing of each gun's scope animation and magazine
// clip (which decide when the next shot may be fired), and how its scope looks.
// Frame numbers belong to the clip they are named with, counted from 1.

enum class Reticle {
  Duplex,      // heavy outer posts, fine centre wires
  TargetDot,   // hair-fine wires, short posts, a centre dot
  GermanPost,  // three heavy posts, the bottom one pointed, no top wire
  MilDot,      // wires with a row of mil dots on each arm
  CircleDot,   // illuminated ring and dot
  Chevron,     // illuminated chevron over drop marks
  Ranging,     // mil hash marks along both wires
  BdcTree,     // a tree of hold-over dots below the centre
  NightRing,   // glowing ring for the night glass
  Digital,     // segmented electronic ring and brackets
};

struct GunData {
  int slot = 0;  // 1..10
  int rounds = 1;

  // Scope animation.
  int fireLast = 0;     // last frame of the fire cycle (2..fireLast): back to frame 1
  int reloadStart = 0;  // labelled "reload"
  int refill = 0;       // sends the magazine clip to its frame 1
  int reloadEnd = 0;    // guns 6..10: back to frame 1 (0: plays out and wraps)
  int scopeFrames = 0;  // length of the scope animation

  // Magazine clip.
  int magFrames = 0;      // its last frame, where it stops for good
  int magRest = 0;        // magazine guns: rest frames 1..magRest (0: single-shot)
  int magPlaysFrom = 0;   // magazine guns: the first frame of the empty sequence
  int magReloadBtn = 0;   // the frame that shows reload_btn
  int magShootFirst = 0;  // magazine guns: frames magShootFirst..magShootLast set shooting
  int magShootLast = 0;

  // Display.
  const char* name = "";
  Reticle reticle = Reticle::Duplex;
  Color tint;                // glass tint; its alpha is the strength
  Color glow;                // colour of the illuminated parts (and the overlay accents)
  double magnification = 4;  // the power engraved on the tube
  double kick = 10;          // recoil jump of the view, stage units
  bool boltAction = true;    // works a bolt between shots (else self-loading)

  bool singleShot() const { return magRest == 0; }
  // The scope frame on which a reload has made the gun ready to fire again.
  int readyFrame() const { return singleShot() ? refill : reloadEnd; }
  std::string label() const { return "gun" + std::to_string(slot); }
};

// Single-shot scope animations play on for this many frames after the refill.
inline constexpr int kSingleShotTail = 10;

namespace gun_table_detail {
constexpr GunData single(int slot, int fireLast, int refill, int magLast, const char* name,
                         Reticle r, Color tint, Color glow, double power, double kick) {
  GunData g;
  g.slot = slot;
  g.rounds = 1;
  g.fireLast = fireLast;
  g.reloadStart = fireLast + 1;
  g.refill = refill;
  g.reloadEnd = 0;
  g.scopeFrames = refill + kSingleShotTail;
  g.magFrames = magLast;
  g.magReloadBtn = magLast;
  g.name = name;
  g.reticle = r;
  g.tint = tint;
  g.glow = glow;
  g.magnification = power;
  g.kick = kick;
  g.boltAction = true;
  return g;
}

constexpr GunData magazine(int slot, int rounds, int fireLast, int refill, int reloadEnd,
                           int reloadBtn, int shootFirst, int shootLast, const char* name,
                           Reticle r, Color tint, Color glow, double power, double kick,
                           bool bolt) {
  GunData g;
  g.slot = slot;
  g.rounds = rounds;
  g.fireLast = fireLast;
  g.reloadStart = fireLast + 1;
  g.refill = refill;
  g.reloadEnd = reloadEnd;
  g.scopeFrames = reloadEnd;
  g.magFrames = shootLast;
  g.magRest = rounds;
  g.magPlaysFrom = rounds + 1;
  g.magReloadBtn = reloadBtn;
  g.magShootFirst = shootFirst;
  g.magShootLast = shootLast;
  g.name = name;
  g.reticle = r;
  g.tint = tint;
  g.glow = glow;
  g.magnification = power;
  g.kick = kick;
  g.boltAction = bolt;
  return g;
}
}  // namespace gun_table_detail

inline constexpr std::array<GunData, 10> kGuns = {
    gun_table_detail::single(1, 37, 67, 36, "Kestrel .22 Varmint", Reticle::Duplex,
                             Color::hex(0x9fc4ff, 0.04), Color::hex(0xff4a22), 4, 10),
    gun_table_detail::single(2, 29, 59, 28, "Marlowe Fieldmaster 6.5", Reticle::TargetDot,
                             Color::hex(0xffd9a0, 0.07), Color::hex(0xff4a22), 6, 12),
    gun_table_detail::single(3, 26, 56, 26, "Heron M3 Stalker", Reticle::GermanPost,
                             Color::hex(0xffb547, 0.10), Color::hex(0xffb547), 8, 14),
    gun_table_detail::single(4, 22, 52, 22, "Corvid LR-308", Reticle::MilDot,
                             Color::hex(0xbfe3ee, 0.06), Color::hex(0x4cc3bd), 10, 16),
    gun_table_detail::single(5, 18, 48, 18, "Talonwood .338 Longbow", Reticle::CircleDot,
                             Color::hex(0xff9c8a, 0.05), Color::hex(0xff3b30), 10, 20),
    gun_table_detail::magazine(6, 3, 38, 64, 92, 38, 38, 45, "Vantor SR-3 Sentinel",
                               Reticle::Chevron, Color::hex(0x9dffb0, 0.07), Color::hex(0xffb547),
                               6, 14, true),
    gun_table_detail::magazine(7, 3, 30, 56, 84, 31, 31, 38, "Ospreyne T7 Tactical",
                               Reticle::Ranging, Color::hex(0x7fb8ff, 0.09), Color::hex(0x7fc8ff),
                               12, 16, true),
    gun_table_detail::magazine(8, 4, 26, 52, 80, 24, 24, 31, "Duskline DMR-4", Reticle::BdcTree,
                               Color::hex(0x4cc3bd, 0.09), Color::hex(0x52e5c8), 14, 15, true),
    gun_table_detail::magazine(9, 5, 18, 44, 72, 16, 16, 23, "Graywater .50 Precision",
                               Reticle::NightRing, Color::hex(0x3dff6a, 0.16), Color::hex(0x7dff8f),
                               16, 24, false),
    gun_table_detail::magazine(10, 5, 12, 42, 42, 6, 10, 17, "Wraithmoor Mk X", Reticle::Digital,
                               Color::hex(0x5ff2ff, 0.08), Color::hex(0xff3b46), 20, 12, false),
};

// The data of gun slot 1..10 (out-of-range slots are clamped).
inline const GunData& gunData(int slot) {
  const int i = slot < 1 ? 0 : slot > 10 ? 9 : slot - 1;
  return kGuns[static_cast<size_t>(i)];
}

// The slot of a label "gun1".."gun10", or 0.
inline int gunSlotOf(const std::string& label) {
  for (const GunData& g : kGuns) {
    if (g.label() == label) return g.slot;
  }
  return 0;
}

}  // namespace v2
