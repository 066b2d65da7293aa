/*
 * Builds the screen shown after a failed attempt, in a standard and a final-mission variant. Its
 * first frame writes the words for the failure into the text children, wires the buttons and
 * counts the failure; the frames after it play the entrance and the last one stops. Backdrop,
 * texts and buttons are separate clips, but they draw by the screen's current frame, so they move
 * as one.
 */
#include "missions/lifecycle/fail_screen.hpp"

#include <cmath>
#include <utility>

#include "content/mission_ui_art.hpp"
#include "content/ui_clips.hpp"
#include "game/game_root.hpp"
#include "missions/lifecycle/mission_lifecycle.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

namespace L = mission_ui_layout;

// The children find their screen by this symbol, and `GameRoot::AddStandardFail` looks for a clip
// of the same name, so the two must agree.
constexpr const char* kSymbol = "fail_screen";

// The frame that times the children's drawing. Outside a fail screen it is the last frame, the one
// the screen comes to rest on.
int screenFrame(const Clip& self) {
  const Clip* screen = self.ancestor(kSymbol);
  return screen ? screen->currentFrame() : L::kFailFrames;
}

// Drawing and hit area start at the button's own origin; `build` places the clip at the box's
// corner, so only the size of `box` counts here.
ClipDefPtr failButtonDef(const char* symbol, bool retry, const Rect& box) {
  return ClipBuilder(symbol)
      .art([retry, box](Canvas& c, const Clip& self) {
        drawFailButton(c, screenFrame(self), box.width, box.height, retry, self.pressed());
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

// The words are read from the clip's `text` when it draws, so one shared definition can show
// whichever reason `fillTexts` has set.
ClipDefPtr failTextDef(const char* symbol, const Rect& box, bool headline) {
  return ClipBuilder(symbol)
      .art([headline](Canvas& c, const Clip& self) {
        if (headline) {
          drawFailHeadline(c, screenFrame(self), self.text);
        } else {
          drawFailReason(c, screenFrame(self), self.text);
        }
      })
      .shape({0, 0, box.width, box.height})
      .build();
}

void fillTexts(Clip& screen) {
  // `failReason` gives CalledOff while `mfail` is not set. A restart from the mission menu, which
  // jumps to "fail" without raising the flag, therefore reads "CONTRACT CALLED OFF".
  const FailWords& words = failWords(GameRoot::of(screen).failReason());
  if (Clip* t = screen.child("headline_txt")) t->text = words.headline;
  if (Clip* t = screen.child("reason_txt")) t->text = words.reason;
}

// The final mission's variant of the fail screen's first frame.
void finalFail(Clip& screen) {
  GameRoot& g = GameRoot::of(screen);
  if (Clip* again = screen.child("retry_btn")) {
    again->on(EventKind::Click, "retry", rootHandler(&GameRoot::retry));
  }
  // `build` runs either this or `AddStandardFail`, which has its own count, so an attempt is
  // counted once per showing of the screen.
  g.state.missionfails += 1;
  lifecycle::stopAllSounds(g);
}

ClipDefPtr build(bool withHome) {
  ClipBuilder b(kSymbol);
  b.frames(L::kFailFrames)
      .script(1,
              [withHome](Clip& c) {
                fillTexts(c);
                if (withHome) {
                  GameRoot::of(c).AddStandardFail();
                } else {
                  finalFail(c);
                }
              })
      .script(L::kFailFrames, [](Clip& c) { c.stop(); })
      // Once its backdrop is opaque, the mission's scene under it is not drawn.
      .covers([](const Clip& screen) { return failScreenCovers(screen.currentFrame()); });
  b.place("fail_bg",
          makeBlockerDef("fail_bg", {0, 0, 480, 320},
                         [](Canvas& c, const Clip& self) {
                           const int f = screenFrame(self);
                           drawFailBackdrop(c, f);
                           // The failure was counted on frame 1, so this is the attempt's own
                           // number.
                           const int fails =
                               static_cast<int>(std::lround(GameRoot::of(self).state.missionfails));
                           drawFailPanel(c, f, fails);
                         }),
          1, L::kFailFrames);
  b.place("headline_txt", failTextDef("headline_txt", L::kFailHeadline, true), 1, L::kFailFrames,
          L::kFailHeadline.x, L::kFailHeadline.y);
  b.place("reason_txt", failTextDef("reason_txt", L::kFailReason, false), 1, L::kFailFrames,
          L::kFailReason.x, L::kFailReason.y);
  // The same box sizes the button and places it, so the picture and the touch area stay together;
  // without a home button, retry has a box of its own.
  const Rect retryBox = withHome ? L::kFailRetry : L::kFailRetryAlone;
  b.place("retry_btn", failButtonDef("retry_btn", true, retryBox), 1, L::kFailFrames, retryBox.x,
          retryBox.y);
  if (withHome) {
    b.place("goHome_btn", failButtonDef("goHome_btn", false, L::kFailHome), 1, L::kFailFrames,
            L::kFailHome.x, L::kFailHome.y);
  }
  return b.build();
}

}  // namespace

// Finds the words by a linear search. A reason with no entry, such as `FailReason::None`, gets the
// general words. The table is static, so the returned reference stays valid after the call.
const FailWords& failWords(FailReason why) {
  static const FailWords none{"NOT THIS TIME", "The client does not pay for almost."};
  static const std::pair<FailReason, FailWords> words[] = {
      {FailReason::Missed, {"SHOT MISSED", "The round went wide and warned the target."}},
      {FailReason::Bystander, {"BYSTANDER HIT", "Wrong person down. The client wanted one."}},
      {FailReason::TargetEscaped, {"TARGET ESCAPED", "The target got away before your shot."}},
      {FailReason::PlayerShot, {"YOU WERE SHOT", "The gunmen fired first. Beat them to it."}},
      {FailReason::PrisonerDied, {"PRISONER DIED", "He hit the blade before he talked."}},
      {FailReason::TooSoon, {"TOO SOON", "The target fell before the job was done."}},
      {FailReason::Alarm, {"YOU WERE HEARD", "The shot warned the others in the room."}},
      {FailReason::CalledOff, {"CONTRACT CALLED OFF", "You restarted the job. The client waits."}},
  };
  for (const auto& [reason, w] : words) {
    if (reason == why) return w;
  }
  return none;
}

// The first call builds both variants, whichever is asked for; later calls hand out the same two
// definitions.
ClipDefPtr failScreenDef(bool withHome) {
  static const ClipDefPtr standard = build(true);
  static const ClipDefPtr finalVariant = build(false);
  return withHome ? standard : finalVariant;
}

}  // namespace v2
