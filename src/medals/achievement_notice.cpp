#include "medals/achievement_notice.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "content/medal_art.hpp"
#include "content/motion.hpp"
#include "game/game_root.hpp"
#include "game/medal_info.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

namespace A = notice_anim;
namespace L = medal_layout;

// The notice's medal frames.
constexpr std::array<std::pair<const char*, int>, kMedalCount> kNoticeFrames{{
    {"gunnut", 4},
    {"silentkiller", 6},
    {"stayfocused", 8},
    {"moneymaker", 10},
    {"luckycharm", 12},
    {"elitehitman", 14},
    {"kingofthemedals", 16},
    {"safetyfirst", 18},
    {"topgun", 20},
    {"vip", 22},
    {"firstkill", 24},
}};
constexpr int kNoticeFramesTotal = 24;

// The picture `a2`: one stopped frame per medal, the first kill on frame 1.
ClipDefPtr pictureDef() {
  ClipBuilder b("achievement_picture");
  b.label("firstkill", 1);
  int frame = 2;
  for (const MedalInfo& m : medalInfo()) {
    if (m.key != "firstkill") b.label(std::string(m.key), frame++);
  }
  b.frames(frame - 1);
  for (int f = 1; f < frame; ++f) b.script(f, [](Clip& c) { c.stop(); });
  b.art([](Canvas& c, const Clip& self) { drawMedal(c, self.currentLabel(), L::kCardMedal); });
  return b.build();
}

// Where the card is at frame f of `a`: an offset above its resting place, a
// scale about its centre, an opacity.
struct Pose {
  double dy = 0;
  double scale = 1;
  double alpha = 1;
};

Pose poseAt(int f) {
  const double drop = L::kCard.y + L::kCard.height + 8;
  Pose p;
  if (f <= A::kArrived) {
    const double t = motion::progress(f, 1, A::kArrived);
    p.dy = -drop * (1 - motion::easeOutBack(t));
    p.scale = 0.86 + 0.14 * motion::easeOut(t);
    p.alpha = motion::progress(f, 1, 5);
  } else if (f >= A::kLeave) {
    const double t = motion::progress(f, A::kLeave, A::kGone - 1);
    p.dy = -drop * motion::easeIn(t);
    p.alpha = 1 - motion::progress(f, A::kLeave + 4, A::kGone - 1);
  }
  return p;
}

void applyPose(Clip& a, int f) {
  const Pose p = poseAt(f);
  const double cx = L::kCard.x + L::kCard.width / 2;
  const double cy = L::kCard.y + L::kCard.height / 2;
  a.scaleX = a.scaleY = p.scale;
  a.x = cx * (1 - p.scale);
  a.y = cy * (1 - p.scale) + p.dy;
  a.alpha = p.alpha;
}

// True while a screen of the root shows its scene through a window (a
// mission's scope): the player is looking through it.
bool lensShown(const Clip& any) {
  for (const auto& screen : GameRoot::of(any).children()) {
    const auto& window = screen->def().viewport;
    if (!window || !screen->shownOnStage()) continue;
    const std::optional<Rect> box = window(*screen);
    if (box && box->width > 0 && box->height > 0) return true;
  }
  return false;
}

// True while a shown clip of the tree from `c` asks notices to wait.
bool holdsNotices(const Clip& c) {
  if (!c.visible) return false;
  if (c.def().holdsNotices && c.def().holdsNotices(c)) return true;
  for (const auto& child : c.children()) {
    if (holdsNotices(*child)) return true;
  }
  return false;
}

// True while the player looks at what the card must not cover: through a
// scope, or at a screen that asks notices to wait (the results with their
// header, the final scoreboard with its title).
bool mustStayClear(const Clip& any) {
  return lensShown(any) || holdsNotices(GameRoot::of(any));
}

constexpr const char* kAwaitClear = "awaitClear";

// An award made while the player looks through the scope (the first kill as
// the target falls) or at the results keeps its card back until they are
// gone, so the card never covers what the player is watching.
void holdWhileKeptClear(Clip& a) {
  if (!mustStayClear(a)) return;
  a.stop();
  a.visible = false;
  a.on(EventKind::EnterFrame, kAwaitClear, [](const Event& e) {
    Clip& self = *e.current;
    if (mustStayClear(self)) return;
    self.off(EventKind::EnterFrame, kAwaitClear);
    self.visible = true;
    self.play();
  });
}

// The animated child `a`: the card, with the picture `a2` on it.
ClipDefPtr animDef() {
  ClipBuilder b("achievement_anim");
  b.frames(A::kGone);
  b.script(1, [](Clip& c) {
    applyPose(c, 1);
    holdWhileKeptClear(c);
  });
  for (int f = 2; f < A::kGone; ++f) {
    b.script(f, [f](Clip& c) {
      // Something to keep clear came up while the card shows (the results
      // after a kill seen without a scope): it goes and comes in afresh later.
      if (mustStayClear(c)) {
        c.gotoAndStop(1);
        return;
      }
      applyPose(c, f);
    });
  }
  b.script(A::kGone, [](Clip& c) {
    c.stop();
    c.visible = false;
  });
  b.art([](Canvas& c, const Clip& self) {
    const Clip* picture = self.child("a2");
    const MedalInfo* m = picture ? findMedal(picture->currentLabel()) : nullptr;
    if (!m) return;
    const int f = self.currentFrame();
    // A shine crosses the card once it has landed; stars burst as it lands.
    constexpr int kGlintFirst = A::kArrived + 2;
    constexpr int kGlintLast = A::kArrived + 20;
    const double glint =
        f >= kGlintFirst && f <= kGlintLast ? motion::progress(f, kGlintFirst, kGlintLast) : -1;
    c.save();
    c.translate(L::kCard.x, L::kCard.y);
    drawMedalAwardCard(c, std::string(m->name), std::string(m->description), glint,
                       motion::progress(f, 6, 28));
    c.restore();
  });
  b.place("a2", pictureDef(), 1, A::kGone, L::kCardMedalAt.x, L::kCardMedalAt.y);
  return b.build();
}

}  // namespace

ClipDefPtr achievementNoticeDef() {
  const ClipDefPtr anim = animDef();
  ClipBuilder b("achievement_mc");
  b.frames(kNoticeFramesTotal);
  b.script(1, [](Clip& c) { c.stop(); });
  b.script(2, [](Clip& c) { c.stop(); });
  for (const auto& [key, frame] : kNoticeFrames) {
    const std::string label = key;
    b.label(label, frame);
    b.place("a", anim, frame, frame);
    b.script(frame, [label](Clip& c) {
      c.stop();
      // The first kill is the picture's own first frame.
      if (label == "firstkill") return;
      if (Clip* picture = c.path("a.a2")) picture->gotoAndStop(label);
    });
  }
  return b.build();
}

}  // namespace v2
