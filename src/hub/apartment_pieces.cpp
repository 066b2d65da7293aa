/*
 * Builds the clip definitions that the apartment's views are put together from: touch areas, text
 * fields, the phone, pop-up cards, the rating prompt, the TV clips and the newspaper. A definition
 * pairs art, drawn from the clip's state at that moment, with frame scripts that stop the clip,
 * wire its buttons or start a sound. Layout boxes come from apartment_layout and the painting is
 * left to the draw functions. What has to outlast a clip goes to the GameRoot, while the phone
 * keeps its ring channel in its own vars.
 */
#include "hub/apartment_pieces.hpp"

#include <algorithm>
#include <cmath>

#include "content/apartment_art.hpp"
#include "content/motion.hpp"
#include "content/ui_clips.hpp"
#include "content/ui_kit.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "game/screen_kit.hpp"
#include "game/web_addresses.hpp"
#include "hub/apartment_clip.hpp"
#include "hub/apartment_newspaper.hpp"
#include "hub/apartment_sounds.hpp"

namespace v2 {

namespace {

namespace L = apartment_layout;

// Drives the pulses of clips that stand on one frame, where currentFrame would give no movement.
double ticksOf(const Clip& c) {
  return static_cast<double>(c.stage()->ticks());
}

// Notice and hint clips: frame 1 empty, in over 12 frames, out from frame
// 140, gone at 152.
constexpr motion::PopTiming kPop{.in = 12, .out = 140, .last = 152};

// Phone frames: one ring cycle is 90 frames, ringing for the first 36, as
// the bell sound does.
constexpr int kRingCycle = 90;
// The 3 s bell cycle spans 90 frames, which is 30 a second, so its 1.2 s of ringing is 36 frames.
// A change to the sound's timing needs the same change here.
constexpr int kRingOn = 36;

// Channel 0 stands for no ring. Clearing the variable afterwards makes a second call do nothing,
// so it can't stop a channel number that has since gone to another sound.
void stopRing(Clip& phone) {
  GameRoot& g = GameRoot::of(phone);
  const auto channel = static_cast<Channel>(phone.var("ring_channel"));
  if (channel != 0 && g.audio()) g.audio()->stop(channel);
  phone.vars["ring_channel"] = 0;
}

// Rating prompt frames: the panel pops in and stops.
constexpr int kRateShown = 10;

// An answer to the rating prompt: recorded, saved, and the prompt hidden.
void answer(Clip& rate, void (*record)(GameRoot&)) {
  // The answer has to be in the state before save is called, so record comes first.
  GameRoot& g = GameRoot::of(rate);
  record(g);
  g.save();
  rate.visible = false;
}

// Only the box's width and height are used here. Its x and y are offsets from the rating panel,
// which rateDef adds when it places the button.
ClipDefPtr rateButtonDef(const std::string& symbol, const Rect& box, const std::string& label,
                         int kind) {
  return ClipBuilder(symbol)
      .art([box, label, kind](Canvas& c, const Clip& self) {
        drawRateButton(c, box.width, box.height, label, kind, self.pressed());
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

// TV fade clip frames: the screen warms up and the glow settles.
constexpr int kFadeFrames = 24;

}  // namespace

ClipDefPtr hotspotDef(const std::string& symbol, double w, double h, const std::string& label) {
  // The art captures its size and label by value because the definition is used long after this
  // call has returned.
  return ClipBuilder(symbol)
      .art([w, h, label](Canvas& c, const Clip& self) {
        // Only a wired hotspot reads as something to touch.
        if (!self.listens(EventKind::Press)) return;
        drawHotspot(c, w, h, label, self.pressed(), ticksOf(self));
      })
      .hit({0, 0, w, h})
      .build();
}

ClipDefPtr backButtonDef(const std::string& symbol) {
  const Rect b = L::kBackButton;
  return makeButtonDef(symbol, b.width, b.height, [b](Canvas& c, bool pressed) {
    drawViewBackButton(c, b.width, b.height, pressed);
  });
}

ClipDefPtr labelDef(const std::string& symbol, double w, double h,
                    void (*draw)(Canvas&, double, double, const std::string&)) {
  // The art reads the clip's own text on each draw, so kit::setText on the placed field is enough
  // to change what it shows, as scorePanelDef does.
  return ClipBuilder(symbol)
      .art([w, h, draw](Canvas& c, const Clip& self) { draw(c, w, h, self.text); })
      .shape({0, 0, w, h})
      .build();
}

ClipDefPtr phoneDef() {
  ClipBuilder b("phone");
  b.frames(kPhoneAnswered)
      .art([](Canvas& c, const Clip& self) {
        const int f = self.currentFrame();
        // Frames 2 to 37 draw the phone ringing, 38 to 91 draw it silent, and 92 starts the next
        // cycle. Counting from frame 2 keeps the picture in step with the sound, which starts
        // there.
        const bool ringing = f >= 2 && f < kPhoneAnswered && (f - 2) % kRingCycle < kRingOn;
        drawPhone(c, f, ringing);
      })
      .shape({-4, -8, 30, 56})
      .script(1, [](Clip& c) { c.stop(); })
      .script(2,
              [](Clip& c) {
                GameRoot& g = GameRoot::of(c);
                // If frame 2 is entered again while a ring is playing, storing the new channel
                // would lose the old one, and nothing here could stop it any more. So the old ring
                // ends first.
                stopRing(c);
                // One bell cycle of 3 s lasts 90 frames, as the drawing does.
                c.vars["ring_channel"] = g.playSound(phoneRingSound(), -1);
              })
      .script(kPhoneAnswered, [](Clip& c) {
        // The ring and the clip are settled before the root moves, because the phone belongs to
        // the scene that is being left.
        stopRing(c);
        c.stop();
        GameRoot::of(c).gotoAndPlay(1, scenes::kCutscene2);
      });
  return b.build();
}

ClipDefPtr newspaperTableDef() {
  return ClipBuilder("newspaper_table")
      .art([](Canvas& c, const Clip&) { drawNewspaperOnTable(c); })
      .shape({0, 0, 80, 30})
      .build();
}

ClipDefPtr scorePanelDef() {
  const Rect p = L::kScorePanel;
  return ClipBuilder("score_panel")
      .script(1,
              [](Clip& c) {
                c.stop();
                // Written once as the script runs, so a score that changes while the panel stands
                // is not picked up.
                kit::setText(c, "totalscore_txt", kit::wholeText(GameRoot::of(c).state.totalscore));
              })
      .place("totalscore_txt", labelDef("totalscore_txt", p.width, p.height, drawScorePanel), 1, 1)
      .build();
}

ClipDefPtr noticeDef(const std::string& symbol, const std::string& title, const std::string& body) {
  // Notices and hints share kPop, so a change to it retimes both.
  return makePopNoticeDef(symbol, L::kNotice, title, body, kPop);
}

ClipDefPtr hintDef(const std::string& symbol, const Rect& box, double pointerX,
                   const std::string& title, const std::string& body) {
  ClipBuilder b = popTimeline(symbol, kPop);
  b.art([box, pointerX, title, body](Canvas& c, const Clip& self) {
    const int f = self.currentFrame();
    const double t = motion::popAmount(kPop, f);
    if (t <= 0) return;
    // The bubble bobs gently while it is shown.
    const double bob = std::sin(f * 0.15) * 1.5;
    // The bubble drops into place from 10 units above: at t = 0.5 it stands 5 units over box.y, at
    // t = 1 on it, give or take the bob of 1.5. Position uses t unclamped, while the last argument
    // of drawHintBubble is held to 0 to 1.
    c.save();
    c.translate(box.x, box.y + (1 - t) * -10 + bob);
    drawHintBubble(c, box.width, box.height, pointerX, title, body, std::clamp(t, 0.0, 1.0));
    c.restore();
  });
  return b.build();
}

ClipDefPtr rateDef() {
  const Rect p = L::kRatePanel;
  ClipBuilder b("rate");
  b.frames(kRateShown)
      .script(1,
              [](Clip& c) {
                GameState& s = GameRoot::of(c).state;
                // This test decides the clip's whole course. When the prompt is not due, the clip
                // stops hidden on frame 1; otherwise it plays on to kRateShown and stops there.
                if (!apartment::ratingPromptDue(s)) {
                  c.visible = false;
                  c.stop();
                  return;
                }
                c.visible = true;
                // Set on showing, not on answering, so a prompt that is left without an answer
                // still counts as asked. It comes after the ratingPromptDue test, which has to see
                // the earlier value.
                s.alreadyAsked = true;
                // Capturing c by reference is fine because this helper is used only while the
                // script runs. The stored handler keeps just the function pointer and is given the
                // clip when pressed. The record lambdas must stay without captures to convert to
                // that pointer.
                auto wire = [&c](const char* name, void (*record)(GameRoot&)) {
                  kit::wire(c, name, EventKind::Press, name,
                            [record](Clip& rate) { answer(rate, record); });
                };
                wire("yes_btn", [](GameRoot& g) {
                  g.state.yesVote = true;
                  g.openUrl(web::kGameStorePage);
                });
                wire("no_btn", [](GameRoot& g) { g.state.noVote = true; });
                wire("later_btn", [](GameRoot& g) { g.state.ratingasklater = true; });
              })
      .script(kRateShown, [](Clip& c) { c.stop(); })
      .place("rate_bg",
             makeBlockerDef("rate_bg", {0, 0, 480, 320},
                            [](Canvas& c, const Clip& self) {
                              // The panel's entrance follows the frame of the rate clip that holds
                              // it, not this clip's own. Without a parent it is drawn fully
                              // arrived.
                              const Clip* rate = self.parent();
                              const int f = rate ? rate->currentFrame() : kRateShown;
                              drawRatePrompt(c, motion::progress(f, 1, kRateShown));
                            }),
             1, kRateShown)
      .place("yes_btn", rateButtonDef("yes_btn", L::kRateYes, "RATE IT", 0), 1, kRateShown,
             p.x + L::kRateYes.x, p.y + L::kRateYes.y)
      .place("later_btn", rateButtonDef("later_btn", L::kRateLater, "LATER", 1), 1, kRateShown,
             p.x + L::kRateLater.x, p.y + L::kRateLater.y)
      .place("no_btn", rateButtonDef("no_btn", L::kRateNo, "NO, THANKS", 2), 1, kRateShown,
             p.x + L::kRateNo.x, p.y + L::kRateNo.y);
  return b.build();
}

ClipDefPtr advertDef() {
  const Rect s = L::kTvScreen;
  const Rect link = L::kAdvertLink;
  ClipBuilder b("advert");
  b.frames(kAdvertFrames)
      .art([s](Canvas& c, const Clip& self) { drawAdvert(c, s, self.currentFrame()); })
      .script(1,
              [](Clip& c) {
                GameRoot& g = GameRoot::of(c);
                // The channel is kept on the root, so it is still known after the advert clip is
                // gone.
                g.hightension_channel = g.playSound(g.hightension_music);
              })
      .script(kAdvertFrames,
              [](Clip& c) {
                // The link is placed on the last frame only, so it can't be wired earlier: on
                // frame 1 there would be no such child.
                c.stop();
                kit::wireRoot(c, "varnleylink2", EventKind::Press, "varnley1_btnGO",
                              &GameRoot::varnley1_btnGO);
              })
      .place("varnleylink2",
             ClipBuilder("varnleylink2")
                 .art([link](Canvas& c, const Clip& self) {
                   // The sine is mapped to the range 0 to 1 and repeats about every 31 ticks. It
                   // runs on ticks because the advert is stopped by now.
                   drawAdvertLinkButton(c, link.width, link.height, self.pressed(),
                                        0.5 + 0.5 * std::sin(ticksOf(self) * 0.2));
                 })
                 .hit({0, 0, link.width, link.height})
                 .build(),
             kAdvertFrames, kAdvertFrames, link.x, link.y);
  return b.build();
}

ClipDefPtr tvFadeDef() {
  const Rect s = L::kTvScreen;
  const Rect link = L::kTvLink;
  ClipBuilder b("tv_fade");
  b.frames(kFadeFrames)
      .art([s](Canvas& c, const Clip& self) { drawTvFade(c, s, self.currentFrame()); })
      .script(1,
              [](Clip& c) {
                // Unlike the advert's link, this one is there from frame 1 to the end, so wiring
                // it once here covers the whole fade.
                kit::wireRoot(c, "varnleylink", EventKind::Press, "varnley1_btnGO",
                              &GameRoot::varnley1_btnGO);
              })
      .script(kFadeFrames, [](Clip& c) { c.stop(); })
      .place("varnleylink",
             makeButtonDef("varnleylink", link.width, link.height,
                           [link](Canvas& c, bool pressed) {
                             drawTvLinkButton(c, link.width, link.height, pressed);
                           }),
             1, kFadeFrames, link.x, link.y);
  return b.build();
}

ClipDefPtr newspaperPageDef() {
  const auto& pages = newspaperPages();  // read at start-up: a missing page shows at once
  const Rect page{-L::kPageW / 2, -L::kPageH / 2, L::kPageW, L::kPageH};
  return ClipBuilder("newspaper2")
      .frames(kNewspaperPages)
      .script(1, [](Clip& c) { c.stop(); })
      .art([&pages](Canvas& c, const Clip& self) {
        // Frame 1 shows page 0 and frame 25 page 24. The clamp keeps the index inside the vector.
        // Capturing pages by reference works because newspaperPages holds them in a static.
        const int index = std::clamp(self.currentFrame() - 1, 0, kNewspaperPages - 1);
        drawNewspaperPage(c, pages[static_cast<size_t>(index)], index);
      })
      .hit(page)
      .build();
}

ClipDefPtr zoomViewDef() {
  // The holder gives the page a space to move in: newspaper2 is dragged inside it, and
  // kNewspaperDragRect is measured in its coordinates.
  return ClipBuilder("zoom_view").place("newspaper2", newspaperPageDef(), 1, 1).build();
}

ClipDefPtr zoomHintDef() {
  const Rect z = L::kZoomHint;
  return ClipBuilder("txtzoom")
      .art([z](Canvas& c, const Clip&) { drawZoomHint(c, z.width, z.height); })
      .shape({0, 0, z.width, z.height})
      .build();
}

}  // namespace v2
