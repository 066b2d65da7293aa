/*
 * Builds a gunner's looping countdown body and carries out the hit on the player when the
 * countdown ends. The frame scripts share a pass counter kept on the body's clip: the first pass
 * only counts, the second fires through shootPlayer and stops. Drawing reads the same counter to
 * choose between the held aim and the recoil frames. shootPlayer finds the marks and the checker
 * by name in the mission clip, so placePlayerHitMarks must have put the marks there for them to
 * show.
 */
#include "missions/assault/gunner.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "content/ui_clips.hpp"
#include "game/game_root.hpp"
#include "missions/assault/assault_rifle.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip.hpp"

namespace v2::assault {

namespace {

// Frames of the hit flash b2.
constexpr int kFlashFrames = 24;

// Each play overwrites the channel field, so the field reaches only the latest play of that sound.
void playCue(GameRoot& g, GunnerSound sound) {
  switch (sound) {
    case GunnerSound::Ak47:
      g.myAK47Channel = g.playSound(g.ak47_sound);
      break;
    case GunnerSound::AiryWhoosh:
      g.airyWhooshChannel = g.playSound(g.airyWhoosh_sound);
      break;
    case GunnerSound::SqueakyWhoosh:
      g.squeakyWhooshChannel = g.playSound(g.squeakyWhoosh_sound);
      break;
  }
}

FrameScript cueScript(GunnerSound sound) {
  return [sound](Clip& c) { playCue(GameRoot::of(c), sound); };
}

// The frames on which the gunner's rifle goes off: its rifle's cues, and the
// firing frame on the pass that hits.
struct Shots {
  std::vector<int> always;
  int firing = 0;
  // Frames since the latest shot at `frame` on a body with `passes`, or -1.
  int since(int frame, double passes) const {
    // Shots later than the current frame are ignored, so after the jump back to the loop label a
    // shot near the end of the pass no longer counts.
    int best = -1;
    auto consider = [&](int f) {
      if (f <= frame && (best < 0 || frame - f < best)) best = frame - f;
    };
    for (int f : always) consider(f);
    // With the counter at 0 the firing frame is left out, as no shot is fired there yet.
    if (passes >= 1) consider(firing);
    return best;
  }
};

// Holes in the glass: a dark core, a crushed ring and radial cracks.
void drawBulletHole(Canvas& c, double x, double y, double r, unsigned seed) {
  c.beginPath();
  for (int i = 0; i < 9; ++i) {
    // The seed shifts each crack by 0 to 6 times 0.37 of a step, so a hole looks the same on every
    // redraw. A seed divisible by 7 would give evenly spaced cracks.
    const double a = (i + 0.37 * ((seed * (i + 3)) % 7)) * 2 * std::numbers::pi / 9;
    // Lengths run from 2.4 to 5.2 times `r`: 12 to 26 units for a hole of radius 5.
    const double len = r * (2.4 + ((seed * (i + 5)) % 5) * 0.7);
    c.moveTo(x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8);
    c.lineTo(x + std::cos(a + 0.08) * len * 0.55, y + std::sin(a + 0.08) * len * 0.55);
    c.lineTo(x + std::cos(a - 0.05) * len, y + std::sin(a - 0.05) * len);
  }
  c.stroke(Color::hex(0xffffff, 0.55), 0.7);
  c.beginPath();
  c.arc(x, y, r * 1.5, 0, 2 * std::numbers::pi);
  c.stroke(Color::hex(0xe8eef2, 0.5), 1.2);
  c.circle(x, y, r * 1.3);
  c.fill(Gradient::radialFrom(x, y, 0, r * 1.3,
                              {{0, Color::hex(0x000000, 0.9)},
                               {0.6, Color::hex(0x202428, 0.7)},
                               {1, Color::hex(0xc8d0d6, 0.35)}}));
}

ClipDefPtr holeDef(const char* symbol, double r, unsigned seed) {
  return makeArtDef(symbol,
                    [r, seed](Canvas& c, const Clip&) { drawBulletHole(c, 0, 0, r, seed); });
}

ClipDefPtr hitFlashDef() {
  return ClipBuilder("player_hit_flash")
      .frames(kFlashFrames)
      .script(1, [](Clip& c) { c.stop(); })
      .script(kFlashFrames, [](Clip& c) { c.stop(); })
      .art([](Canvas& c, const Clip& self) {
        const int f = self.currentFrame();
        if (f < 2) return;
        // A red pulse that leaves the view darkened at the edges.
        const double k = std::exp(-(f - 2) / 6.0);
        c.beginPath();
        c.rect(0, 0, 480, 320);
        // On frame 2 `k` is 1, giving a red of 0.55 and edges of 0.45; by frame 24 `k` is about
        // 0.03, so the red is almost gone while the edges reach about 0.74 and stay there.
        c.fill(Color::hex(0xb01010, 0.55 * k));
        c.beginPath();
        c.rect(0, 0, 480, 320);
        c.fill(Gradient::radialFrom(
            240, 160, 120, 320,
            {{0, Color::hex(0x400000, 0)}, {1, Color::hex(0x400000, 0.75 - 0.3 * k)}}));
      })
      .build();
}

}  // namespace

// Trace of the counter: frame 1 sets 0, the firing test sees 0 and does nothing, the check makes
// it 1, and the last frame jumps to the loop label. On the second pass the test sees 1 and shoots,
// and the check stops the clip. The loop label must lie after frame 1, or each pass would reset
// the counter, and the check must not come before the firing frame, or the first pass would
// already shoot.
BodyState gunnerBody(std::string label, const PersonLook& look, const GunnerTiming& timing,
                     double facing, double scale) {
  BodyState body;
  body.label = std::move(label);
  body.frames = timing.last;
  body.loop = true;
  body.labels = {{timing.loopLabel, timing.loopFrame}};

  // Several scripts can fall on one frame; they run in the order they are pushed here, which is
  // why the cues are added in two rounds around the firing test.
  std::map<int, std::vector<FrameScript>> at;
  at[1].push_back(ev::resetCounter(kPasses));
  for (const GunnerCue& cue : timing.cues) {
    if (!cue.afterFiringTest) at[cue.frame].push_back(cueScript(cue.sound));
  }
  at[timing.firing].push_back([](Clip& c) {
    if (c.var(kPasses) == 1) shootPlayer(c);
  });
  for (const GunnerCue& cue : timing.cues) {
    if (cue.afterFiringTest) at[cue.frame].push_back(cueScript(cue.sound));
  }
  at[timing.check].push_back([](Clip& c) {
    if (c.var(kPasses) == 1) {
      c.stop();
    } else {
      c.vars[kPasses] = c.var(kPasses) + 1;
    }
  });
  at[timing.last].push_back(ev::selfPlay(timing.loopLabel));
  // One combined script goes out per frame, in ascending frame order.
  for (auto& [frame, scripts] : at) body.events.emplace_back(frame, ev::all(std::move(scripts)));

  Shots shots;
  shots.firing = timing.firing;
  for (const GunnerCue& cue : timing.cues) {
    if (cue.sound == GunnerSound::Ak47) shots.always.push_back(cue.frame);
  }
  // Aimed: the rifle up at the shoulder; a shot plays the pose from its firing
  // moment, with its flash and kick.
  auto poseTime = [shots](int frame, double passes) {
    // A shot on frame 40 shows the recoil on frames 40 to 45; from 46 on, the pose is back to the
    // held aim.
    const int since = shots.since(frame, passes);
    return since >= 0 && since < 6 ? kShootFireFrame + since : kShootFireFrame - 6;
  };
  // The aimed pose holds between shots and a shot shows the same six frames,
  // so the gunner is a few bitmaps.
  body.drawBody = [look, facing, scale, poseTime](Canvas& c, const Clip& self) {
    drawHeldPerson(c, look, Pose::Shoot, poseTime(self.currentFrame(), self.var(kPasses)), facing,
                   scale);
  };
  // The zone ignores the frame and stays on the held aim, so recoil doesn't move it. The scale is
  // applied here because personHitZone isn't given it.
  body.zone = [look, facing, scale](int) -> std::optional<Rect> {
    const Rect z = personHitZone(look, Pose::Shoot, kShootFireFrame - 6, facing);
    return Rect{z.x * scale, z.y * scale, z.width * scale, z.height * scale};
  };
  return body;
}

// Outside a mission nothing happens. A missing mark or checker is skipped, but the attempt still
// fails and the rifle is still taken.
void shootPlayer(Clip& anyInMission) {
  Clip* mission = ev::missionOf(anyInMission);
  if (!mission) return;
  GameRoot& g = GameRoot::of(*mission);
  if (Clip* b1 = mission->child("b1")) b1->visible = true;
  if (Clip* b2 = mission->child("b2")) {
    b2->gotoAndPlay(2);
    b2->visible = true;
  }
  if (Clip* b3 = mission->child("b3")) b3->visible = true;
  g.failAttempt(FailReason::PlayerShot);
  disarm(g);
  if (Clip* checker = mission->child("m_checker")) checker->gotoAndPlay(30);
}

// The names must match those shootPlayer looks up. The two holes differ in radius and seed, so
// their cracks differ.
void placePlayerHitMarks(ClipBuilder& b, int first, int last) {
  b.place("b1", holeDef("player_hole1", 5, 3u), first, last, 148, 96, false)
      .place("b2", hitFlashDef(), first, last, 0, 0, false)
      .place("b3", holeDef("player_hole2", 4, 11u), first, last, 318, 188, false);
}

}  // namespace v2::assault
