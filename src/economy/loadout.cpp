/*
 * Builds the clips with which the player chooses a rifle: a draggable strip of ten guns, an
 * information panel with an equip button, and a warning about the starter rifle. Tapping a gun
 * stores its slot in `selectID` and moves the panel and the highlight; equipping copies that slot
 * to `equippedGunID` and moves a marker whose frame scripts set the equipped flags. The clips find
 * one another by name, and a slot name such as "gun3" is at once button name, frame label and
 * saved id. The starter-rifle rule reads the flags, so the marker has to move first.
 */
#include "economy/loadout.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/loadout_art.hpp"
#include "content/motion.hpp"
#include "game/game_root.hpp"
#include "game/gun_table.hpp"
#include "game/rifle_facts.hpp"
#include "game/screen_kit.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2 {

namespace {

namespace L = loadout_layout;

constexpr int kGunCount = 10;
constexpr const char* kNotOwned = "You don't own this weapon!";
// From this many missions on the starter rifle will not do.
constexpr double kStarterRifleLimit = 5;

std::string slotLabel(int n) {
  return "gun" + std::to_string(n);
}

// The pieces of the view find each other in whatever screen holds them.
using kit::findNear;

// The gun shown on frame `frame` of a clip whose frames 2, 4, .. 20 stand for
// guns 1 to 10 (and the frame after each, up to the next gun's, for the same gun).
int gunOfFrame(int frame) {
  // Integer division pairs the frames: 6 and 7 both give gun 3. Frame 1 gives 0, meaning no gun,
  // and the cap keeps higher frames at gun 10.
  return frame < 2 ? 0 : std::min(frame / 2, kGunCount);
}

// ---- the strip -------------------------------------------------------------

ClipDefPtr gunButtonDef(int slot) {
  return ClipBuilder(slotLabel(slot))
      .art([](Canvas& c, const Clip& self) {
        // The rifle hangs in the rack behind; the button adds its pressed look,
        // which lasts only while a release would still select.
        if (self.pressed() && self.hasListener(EventKind::Click, "gun_select")) {
          drawGunRowPressed(c);
        }
      })
      .hit({0, 0, L::kStripW, L::kRowH})
      .build();
}

// The owned mark of one gun: frame 3 is the owned look; every frame stops.
ClipDefPtr ownShowDef(int slot) {
  ClipBuilder b(slotLabel(slot) + "ownshow");
  b.frames(3).art([](Canvas& c, const Clip& self) { drawOwnMark(c, self.currentFrame() == 3); });
  for (int f = 1; f <= 3; ++f) b.script(f, [](Clip& c) { c.stop(); });
  return b.build();
}

// The highlight clip: frame 1 no highlight, frames 2..11 ("gunNselect") one
// gun each; every frame stops. The owned marks stay placed on every frame so
// that ownership stays in view while a gun is highlighted; frame 1 sets them.
ClipDefPtr highlightDef() {
  ClipBuilder b("color");
  b.frames(kGunCount + 1);
  for (int f = 1; f <= kGunCount + 1; ++f) b.script(f, [](Clip& c) { c.stop(); });
  // Joins the stop already set on frame 1. Marks of guns not owned are left on their first frame.
  b.script(1, [](Clip& color) {
    const GameState& s = GameRoot::of(color).state;
    for (int n = 1; n <= kGunCount; ++n) {
      if (!gunOwn(s, n)) continue;
      if (Clip* mark = color.child(slotLabel(n) + "ownshow")) mark->gotoAndStop(3);
    }
  });
  for (int n = 1; n <= kGunCount; ++n) {
    b.label(slotLabel(n) + "select", n + 1);
    b.place(slotLabel(n) + "ownshow", ownShowDef(n), 1, kGunCount + 1, 0, (n - 1) * L::kRowH);
  }
  b.art([](Canvas& c, const Clip& self) {
    // The highlight uses one frame per gun after the empty one, so frame 4 is gun 3; gunOfFrame,
    // with its two frames per gun, does not fit here.
    const int n = self.currentFrame() - 1;
    if (n < 1) return;
    c.save();
    c.translate(0, (n - 1) * L::kRowH);
    drawRowHighlight(c);
    c.restore();
  });
  return b.build();
}

// The equipped marker: frame 1 empty; frames 2, 4, .. 20 ("gunNequipped")
// mark one gun each and set the ten equipped flags; every frame stops.
ClipDefPtr equippedMarkerDef() {
  ClipBuilder b("equipped_mc");
  b.frames(2 * kGunCount);
  for (int f = 1; f <= 2 * kGunCount; ++f) b.script(f, [](Clip& c) { c.stop(); });
  for (int n = 1; n <= kGunCount; ++n) {
    b.label(slotLabel(n) + "equipped", 2 * n);
    b.script(2 * n, [n](Clip& marker) {
      GameState& s = GameRoot::of(marker).state;
      // Moving the marker changes the game state, not just the picture: entering frame 6 sets gun
      // 3 and clears the other nine, so exactly one flag remains set.
      for (int k = 1; k <= kGunCount; ++k) gunEquipped(s, k) = k == n;
    });
  }
  b.art([](Canvas& c, const Clip& self) {
    const int n = gunOfFrame(self.currentFrame());
    if (n < 1) return;
    c.save();
    c.translate(0, (n - 1) * L::kRowH);
    drawEquippedTag(c);
    c.restore();
  });
  return b.build();
}

ClipDefPtr stripDef() {
  ClipBuilder b("wpns_scroll");
  b.noKeyFocus();
  b.script(1, [](Clip& c) { c.stop(); });
  b.place("wepns",
          ClipBuilder("wepns")
              .art([](Canvas& c, const Clip&) {
                // The names are collected once, on the first drawing, and reused by every later
                // one.
                static const std::vector<std::string> names = [] {
                  std::vector<std::string> out;
                  for (int n = 1; n <= kGunCount; ++n) out.emplace_back(gunData(n).name);
                  return out;
                }();
                drawStripRack(c, names);
              })
              .build(),
          1, 1);
  for (int n = 1; n <= kGunCount; ++n) {
    b.place(slotLabel(n), gunButtonDef(n), 1, 1, 0, (n - 1) * L::kRowH);
  }
  b.place("color", highlightDef(), 1, 1);
  b.place("equipped_mc", equippedMarkerDef(), 1, 1);
  return b.build();
}

ClipDefPtr moreSignDef() {
  return ClipBuilder("more_wpns")
      .frames(30)
      .art([](Canvas& c, const Clip& self) { drawMoreSign(c, self.currentFrame()); })
      .build();
}

ClipDefPtr coverDef(const std::string& symbol, Rect box, bool top) {
  return ClipBuilder(symbol)
      .art([box, top](Canvas& c, const Clip& self) {
        c.save();
        c.translate(box.x, box.y);
        if (top) {
          const GameState& s = GameRoot::of(self).state;
          int owned = 0;
          // Counted on each drawing, so the total follows the ownership flags without being told
          // of a change.
          for (int n = 1; n <= kGunCount; ++n) owned += gunOwn(s, n) ? 1 : 0;
          drawStripTopCover(c, kGunCount, owned);
        } else {
          drawStripBottomCover(c);
        }
        c.restore();
      })
      .hit(box)
      .build();
}

void stripHolderFrame(Clip& holder) {
  holder.stop();
  Clip* strip = holder.child("wpns_scroll");
  if (!strip) return;
  // An empty child name attaches the listener to the strip itself.
  kit::wire(*strip, "", EventKind::Press, "scroll_weapons", scroll_weapons);
  kit::wire(*strip, "", EventKind::Release, "scroll_weapons_release", scroll_weapons_release);
  // Leaving with the pointer ends the drag just as a release does; otherwise the strip could go on
  // following a pointer that is no longer on it.
  kit::wire(*strip, "", EventKind::PointerLeave, "scroll_weapons_release", scroll_weapons_release);
  enableBtns(*strip);
  const std::string& id = GameRoot::of(holder).state.equippedGunID;
  // Going to the label, for example "gun4equipped" on frame 8, also restores the equipped flags
  // from the saved id. An unknown id leaves the marker on its empty frame.
  if (gunSlotNumber(id) != 0) {
    if (Clip* marker = strip->child("equipped_mc")) marker->gotoAndStop(id + "equipped");
  }
}

// ---- the information panel -------------------------------------------------

ClipDefPtr equipButtonDef() {
  const Rect& r = L::kEquipButton;
  ClipBuilder b("equip_btn");
  b.frames(kEquipButtonFrames)
      .script(1, [](Clip& c) { c.stop(); })
      .script(kEquipButtonFrames, [](Clip& c) { c.stop(); })
      .art([](Canvas& c, const Clip& self) {
        const int f = self.currentFrame();
        // Frame 1 is the plain button. From frame 2 on it has the equipped look with a flash that
        // fades out, and the last frame stops so that the look stays.
        const double flash = f == 1 ? 0.0 : 1.0 - motion::progress(f, 2, kEquipButtonFrames);
        drawEquipButton(c, L::kEquipButton.width, L::kEquipButton.height, f >= 2, flash,
                        self.pressed());
      })
      .hit({0, 0, r.width, r.height});
  return b.build();
}

ClipDefPtr messageBoxDef() {
  const Rect& r = L::kMessageBox;
  return ClipBuilder("message_box")
      .art([](Canvas& c, const Clip& self) {
        drawMessageLine(c, L::kMessageBox.width, L::kMessageBox.height, self.text);
      })
      .shape({0, 0, r.width, r.height})
      .build();
}

// Runs whenever the panel enters a gun's frame, so the message, the button and its equipped look
// are set anew for each gun shown.
void showGun(Clip& info, int n) {
  info.stop();
  const GameState& s = GameRoot::of(info).state;
  Clip* btn = kit::wire(info, "equip_btn", EventKind::Press, "equip_gun", equip_gun);
  if (!gunOwn(s, n)) {
    notOwnfunction(info);
  } else {
    Ownfunction(info);
  }
  if (btn) {
    if (gunEquipped(s, n)) {
      // An equipped gun plays the button from frame 2, as equip_gun does, while any other gun puts
      // it back to its plain frame.
      btn->gotoAndPlay(2);
    } else {
      btn->gotoAndStop(1);
    }
  }
}

}  // namespace

// ---- handlers --------------------------------------------------------------

void gun_select(Clip& gunButton) {
  const std::string slot = gunButton.name();
  // Only clips named after a gun slot may select; any other name would be stored as an id that has
  // no frame.
  if (gunSlotNumber(slot) == 0) return;
  if (Clip* info = findNear(gunButton, "select_info")) info->gotoAndStop(slot);
  // equip_gun works from this stored selection, not from the frame the panel happens to show.
  GameRoot::of(gunButton).state.selectID = slot;
  if (Clip* color = findNear(gunButton, "color")) color->gotoAndStop(slot + "select");
}

void scroll_weapons(Clip& strip) {
  // Ends whatever drag is still running on the stage before this one begins.
  if (Clip* dragged = strip.stage()->dragging()) dragged->stopDrag();
  strip.startDrag(kStripDragArea);
  if (Clip* more = findNear(strip, "more_wpns")) more->visible = false;
  // A press shorter than kTapMs still counts as a tap on a gun. Once it lasts longer, the guns
  // lose their click listeners and the press only scrolls.
  kit::after(strip, kTapMs, disableBtns);
}

void scroll_weapons_release(Clip& strip) {
  strip.stopDrag();
  // The delay lets the click that ends a long scroll pass while the guns still have no listener.
  // After a quick tap, say released at 50 ms, the pending disable falls at kTapMs and this enable
  // at 50 ms later, so the guns end up enabled.
  kit::after(strip, kTapMs, enableBtns);
}

void disableBtns(Clip& strip) {
  for (int n = 1; n <= kGunCount; ++n) {
    if (Clip* gun = strip.child(slotLabel(n))) gun->off(EventKind::Click, "gun_select");
  }
}

// Each handler receives the gun's own button rather than the strip, because gun_select reads the
// slot from the clip's name.
void enableBtns(Clip& strip) {
  for (int n = 1; n <= kGunCount; ++n) {
    kit::wireTo(strip, slotLabel(n), EventKind::Click, "gun_select", slotLabel(n), gun_select);
  }
}

void equip_gun(Clip& selectInfo) {
  GameState& s = GameRoot::of(selectInfo).state;
  // Without a valid selection everything stays as it was, so `equippedGunID` never takes an
  // unknown slot here.
  if (gunSlotNumber(s.selectID) == 0) return;
  s.equippedGunID = s.selectID;
  if (Clip* holder = findNear(selectInfo, "wpns_scroll_holder")) {
    if (Clip* marker = holder->path("wpns_scroll.equipped_mc")) {
      // The marker's frame script updates the equipped flags, so this has to happen before the
      // starter-rifle rule below reads `gun1equipped`.
      marker->gotoAndStop(s.equippedGunID + "equipped");
    }
  }
  if (Clip* btn = selectInfo.child("equip_btn")) btn->gotoAndPlay(2);
  applyStarterRifleRule(selectInfo);
}

// Hiding the button is what keeps a gun that is not owned from being equipped, as equip_gun itself
// looks only at the selection.
void notOwnfunction(Clip& selectInfo) {
  kit::setText(selectInfo, "message_box", kNotOwned);
  if (Clip* btn = selectInfo.child("equip_btn")) btn->visible = false;
}

void Ownfunction(Clip& selectInfo) {
  kit::setText(selectInfo, "message_box", "");
  if (Clip* btn = selectInfo.child("equip_btn")) btn->visible = true;
}

void applyStarterRifleRule(Clip& from) {
  const GameState& s = GameRoot::of(from).state;
  // With 4 missions played nothing is touched; from 5 on the rule decides about both the warning
  // and the start button.
  if (s.missionsPlayed < kStarterRifleLimit) return;
  Clip* warning = findNear(from, "warning");
  Clip* start = findNear(from, "start_btn");
  if (s.gun1equipped) {
    if (warning) warning->gotoAndPlay(2);
    if (start) start->visible = false;
  } else {
    // Frame 1 is the warning's silent resting frame, so this also cuts short a warning that is
    // still playing.
    if (warning) warning->gotoAndStop(1);
    if (start) start->visible = true;
  }
}

// ---- the three clips -------------------------------------------------------

ClipDefPtr weaponStripHolderDef() {
  return ClipBuilder("wpns_scroll_holder")
      .script(1, stripHolderFrame)
      .place("wpns_scroll", stripDef(), 1, 1, kStripDragArea.x, 0)
      .place("strip_top", coverDef("strip_top", L::kStripTopCover, true), 1, 1)
      .place("strip_bottom", coverDef("strip_bottom", L::kStripBottomCover, false), 1, 1)
      .place("more_wpns", moreSignDef(), 1, 1, L::kMoreSign.x, L::kMoreSign.y)
      .build();
}

ClipDefPtr selectInfoDef() {
  ClipBuilder b("select_info");
  b.frames(2 * kGunCount);
  // The panel never rests on frame 1: it moves straight to the equipped gun, or to gun 1 if the
  // saved id is unknown. The selection is set to the same gun, so the equip button has a valid one
  // from the start.
  b.script(1, [](Clip& info) {
    GameState& s = GameRoot::of(info).state;
    const std::string id = gunSlotNumber(s.equippedGunID) != 0 ? s.equippedGunID : "gun1";
    info.gotoAndStop(id);
    s.selectID = id;
  });
  // Covers the odd frames only; the even ones, which carry the guns' labels, stop in showGun.
  for (int f = 3; f < 2 * kGunCount; f += 2) b.script(f, [](Clip& c) { c.stop(); });
  for (int n = 1; n <= kGunCount; ++n) {
    b.label(slotLabel(n), 2 * n);
    b.script(2 * n, [n](Clip& info) { showGun(info, n); });
  }
  b.art([](Canvas& c, const Clip& self) {
    const int n = gunOfFrame(self.currentFrame());
    if (n < 1) return;
    drawGunPanel(c, rifleCard(n));
  });
  // The message and the button begin on frame 2, so they are present on every frame on which
  // showGun runs.
  b.place("message_box", messageBoxDef(), 2, 2 * kGunCount, L::kMessageBox.x, L::kMessageBox.y);
  b.place("equip_btn", equipButtonDef(), 2, 2 * kGunCount, L::kEquipButton.x, L::kEquipButton.y);
  return b.build();
}

ClipDefPtr starterRifleWarningDef() {
  // Ends the warning when gun 1 is no longer equipped; true if it did.
  static const auto check = [](Clip& warning) {
    // The flag is looked up again at each checkpoint, so the warning also ends when the gun was
    // changed by some other path than applyStarterRifleRule.
    if (GameRoot::of(warning).state.gun1equipped) return false;
    warning.gotoAndStop(1);
    if (Clip* start = findNear(warning, "start_btn")) start->visible = true;
    return true;
  };
  ClipBuilder b("warning");
  b.frames(kWarningFrames).script(1, [](Clip& c) { c.stop(); });
  for (int f : kWarningCheckpoints) {
    b.script(f, [f](Clip& warning) {
      if (check(warning)) return;
      // Repeats the warning while gun 1 stays equipped, going to frame 2 because frame 1 would
      // stop it. This works only as long as the last frame is among the checkpoints.
      if (f == kWarningFrames) warning.gotoAndPlay(2);
    });
  }
  b.art([](Canvas& c, const Clip& self) {
    if (self.currentFrame() >= 2) drawStarterWarning(c, self.currentFrame());
  });
  return b.build();
}

}  // namespace v2
