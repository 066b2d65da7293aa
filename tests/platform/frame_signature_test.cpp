// The frame digest decides whether the desktop draws a frame again, so it
// must change with every change a player could see and stay put otherwise.
#include "platform/frame_signature.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/clip.hpp"
#include "platform/clip_def.hpp"
#include "platform/stage.hpp"
#include "support/screen_setups.hpp"

namespace v2 {
namespace {

// A stage of a few clips that each show one kind of change: a mover, a
// two-frame clip whose art follows its playhead, a text, a live drawing that
// follows a field, a cached layer keyed by a field and a wrapped paragraph.
struct SignatureScene {
  // The art functions capture this and read the fields whenever they are drawn, so a scene must
  // stay where it was built; a copy's clips would still read the first object.
  SignatureScene() : measureFrame(4, 4), measure(measureFrame.context(), cache) {
    auto box =
        ClipBuilder("box")
            .art([](Canvas& c, const Clip&) { c.fillRect(0, 0, 10, 10, Color::hex(0xff0000)); })
            .build();
    auto lamp =
        ClipBuilder("lamp")
            .frames(2)
            .script(1, [](Clip& c) { c.stop(); })
            .art([](Canvas& c, const Clip& self) {
              c.fillRect(0, 0, 8, 8,
                         self.currentFrame() == 1 ? Color::hex(0x00ff00) : Color::hex(0x004400));
            })
            .build();
    auto label = ClipBuilder("label")
                     .art([this](Canvas& c, const Clip&) {
                       c.text(text, 0, 12, 10, Font::Sans, Color::hex(0xffffff));
                     })
                     .build();
    auto dial = ClipBuilder("dial")
                    .art([this](Canvas& c, const Clip&) {
                      c.beginPath();
                      c.moveTo(0, 0);
                      c.lineTo(needle, 20);
                      c.stroke(Color::hex(0xffffff), 1);
                    })
                    .build();
    auto poster = ClipBuilder("poster")
                      .art([this](Canvas& c, const Clip&) {
                        // Key and colour are separate fields so that a test can change one without
                        // the other.
                        c.cached(posterKey, {0, 0, 40, 30}, [this](Canvas& inner) {
                          inner.fillRect(0, 0, 40, 30, posterColour);
                        });
                      })
                      .build();
    auto note = ClipBuilder("note")
                    .art([this](Canvas& c, const Clip&) {
                      c.paragraph("one two three four five six", 0, 10, noteWidth, 10, 12,
                                  Font::Sans, Color::hex(0xffffff));
                    })
                    .build();
    auto root = ClipBuilder("root")
                    .place("box", box, 1, 1, 10, 10)
                    .place("lamp", lamp, 1, 1, 40, 10)
                    .place("label", label, 1, 1, 60, 10)
                    .place("dial", dial, 1, 1, 120, 10)
                    .place("poster", poster, 1, 1, 160, 10)
                    .place("note", note, 1, 1, 220, 10)
                    .build();
    stage.setRoot(root);
  }

  uint64_t signature() { return stage.frameSignature(measure); }
  // The child is dereferenced unchecked, so the name must be one placed on the root.
  Clip& clip(const std::string& name) { return *stage.root()->child(name); }

  std::string text = "READY";
  double needle = 5;
  std::string posterKey = "poster:1";
  Color posterColour = Color::hex(0x336699);
  // The alternative used below is 60, narrow enough to break the six words differently.
  double noteWidth = 200;

  // The canvas is built from the frame's context and the cache, so both are declared before it:
  // members are constructed in this order and destroyed in reverse.
  CairoFrame measureFrame;
  SurfaceCache cache;
  CairoCanvas measure;
  Stage stage;
};

TEST(FrameSignature, ChangesWithEveryVisibleChangeAndOnlyThen) {
  using Step = std::function<void(SignatureScene&)>;
  struct Case {
    const char* what;
    Step setup;  // done before the first digest
    Step change;
    // Chooses between the two checks: true demands another digest, false demands the very same
    // one.
    bool visible;
  };
  const Step none = [](SignatureScene&) {};
  // Serves both as a change, which must be noticed, and as a setup, after which moving the box
  // must not be.
  const Step hideBox = [](SignatureScene& s) { s.clip("box").visible = false; };
  const Step fadeOutBox = [](SignatureScene& s) { s.clip("box").alpha = 0; };
  const Step moveBox = [](SignatureScene& s) { s.clip("box").x += 1; };
  // The move by 0.01 keeps the digest from rounding positions to whole pixels. The goto to the
  // current frame and the moves of an unseen box guard the other side, where redrawing would be
  // wasted.
  const std::vector<Case> cases = {
      {"nothing changed", none, none, false},
      {"a clip moved", none, moveBox, true},
      {"a clip moved by a hundredth", none, [](SignatureScene& s) { s.clip("box").y += 0.01; },
       true},
      {"a clip scaled", none, [](SignatureScene& s) { s.clip("box").scaleX = 2; }, true},
      {"a goto to another frame", none, [](SignatureScene& s) { s.clip("lamp").gotoAndStop(2); },
       true},
      {"a goto to the frame it is on", none,
       [](SignatureScene& s) { s.clip("lamp").gotoAndStop(1); }, false},
      {"a clip hidden", none, hideBox, true},
      {"a clip faded", none, [](SignatureScene& s) { s.clip("box").alpha = 0.5; }, true},
      {"a clip faded out", none, fadeOutBox, true},
      {"a text changed", none, [](SignatureScene& s) { s.text = "READX"; }, true},
      {"live art draws something else", none, [](SignatureScene& s) { s.needle = 6; }, true},
      {"a cached layer's key changed", none, [](SignatureScene& s) { s.posterKey = "poster:2"; },
       true},
      {"a paragraph wraps at another width", none, [](SignatureScene& s) { s.noteWidth = 60; },
       true},
      {"a hidden clip moved", hideBox, moveBox, false},
      {"a clip faded out moved", fadeOutBox, moveBox, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case gets its own scene, so no change carries over to the next.
    SignatureScene s;
    k.setup(s);
    const uint64_t before = s.signature();
    // Shows first that time alone does not alter the digest, so a difference found below must come
    // from the change.
    s.stage.tick();
    EXPECT_EQ(s.signature(), before) << "a tick with nothing moving changed the digest";
    k.change(s);
    if (k.visible) {
      EXPECT_NE(s.signature(), before);
    } else {
      EXPECT_EQ(s.signature(), before);
    }
  }
}

TEST(FrameSignature, ACachedLayerCountsByItsKeyNotItsDrawing) {
  // The key names the look; the drawing behind a known key is never run.
  SignatureScene s;
  const uint64_t before = s.signature();
  // The picture would differ, yet the digest must not. Art that draws through a cached layer
  // therefore has to put whatever affects its look into the key, or the change goes unnoticed.
  s.posterColour = Color::hex(0x000000);
  EXPECT_EQ(s.signature(), before);
  // Taking a digest must not fill the cache either, as no bitmap is needed to tell two keys apart.
  EXPECT_EQ(s.cache.size(), 0u) << "the digest built a bitmap";
}

// The digest depends on what the scene shows now and not on how it got there, so a change undone
// between two frames needs no drawing.
TEST(FrameSignature, UndoingAChangeGivesBackTheFirstDigest) {
  SignatureScene s;
  const uint64_t before = s.signature();
  s.clip("box").x += 3;
  s.text = "GO";
  EXPECT_NE(s.signature(), before);
  s.clip("box").x -= 3;
  s.text = "READY";
  EXPECT_EQ(s.signature(), before);
}

TEST(SignatureCanvas, TellsTheSameCallsInAnotherOrderApart) {
  CairoFrame frame(4, 4);
  SurfaceCache cache;
  CairoCanvas measure(frame.context(), cache);
  auto digest = [&](bool redFirst) {
    // A new canvas for each digest, so nothing from an earlier call is mixed in.
    SignatureCanvas s(measure);
    const Color red = Color::hex(0xff0000);
    const Color blue = Color::hex(0x0000ff);
    s.fillRect(0, 0, 10, 10, redFirst ? red : blue);
    // The rectangles overlap from 5 to 10, so the colour drawn last shows there. Both runs use the
    // same coordinates and the same two colours, and a digest that ignored their order could not
    // tell them apart.
    s.fillRect(5, 5, 10, 10, redFirst ? blue : red);
    return s.value();
  };
  EXPECT_NE(digest(true), digest(false));
  EXPECT_EQ(digest(true), digest(true));
}

// Steps of a run of frames, each with the digest of the frame and whether it
// must be drawn; a drawn frame is whole unless the step says otherwise.
TEST(FrameGate, DrawsOnlyWhatTheScreenDoesNotShowYet) {
  // HeldFrame is a frame that was drawn but not whole. Lost stands for a screen whose contents are
  // gone; its digest and drawn values are placeholders that the loop does not read.
  enum Event { Frame, HeldFrame, Lost };
  struct Step {
    Event event;
    uint64_t digest;
    bool drawn;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  // After a whole frame 1 and a held frame 2, both digests need drawing: 2 because it was not
  // complete, 1 because the partial picture has replaced it on the screen. Only a whole frame lets
  // its repeat be skipped.
  const std::vector<Case> cases = {
      {"the first frame is drawn, its repeats are not", {{Frame, 1, true}, {Frame, 1, false}}},
      {"a changed frame is drawn", {{Frame, 1, true}, {Frame, 2, true}, {Frame, 2, false}}},
      {"going back to an earlier picture is a change",
       {{Frame, 1, true}, {Frame, 2, true}, {Frame, 1, true}}},
      {"a frame held for its layers is drawn again with the same digest",
       {{Frame, 1, true}, {HeldFrame, 2, true}, {Frame, 2, true}, {Frame, 2, false}}},
      {"a held frame leaves the last whole one as the shown one",
       {{Frame, 1, true}, {HeldFrame, 2, true}, {Frame, 1, true}}},
      {"a lost screen is drawn whatever the digest",
       {{Frame, 1, true}, {Lost, 0, false}, {Frame, 1, true}, {Frame, 1, false}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    FrameGate gate;
    for (std::size_t i = 0; i < k.steps.size(); ++i) {
      const Step& step = k.steps[i];
      if (step.event == Lost) {
        gate.lose();
        // Losing the screen draws nothing itself; its effect shows in the next step, where digest
        // 1 is drawn although it was the last one shown.
        continue;
      }
      const bool draw = gate.needsDrawing(step.digest);
      EXPECT_EQ(draw, step.drawn) << "step " << i;
      // The gate is told only about frames that were really drawn. The second argument is false
      // for a held frame, which keeps its digest from counting as shown.
      if (draw) gate.drawn(step.digest, step.event != HeldFrame);
    }
  }
}

// Every main screen, played on: whenever the digest of two consecutive frames
// is the same, the pictures are too. Art that painted past the canvas, or read
// anything the canvas does not see, would show up here as a stale frame.
TEST(FrameSignatureOnScreens, AnUnchangedDigestMeansAnUnchangedPicture) {
  constexpr int kFrames = 12;
  for (const screens::Screen& screen : screens::allScreens()) {
    SCOPED_TRACE(screen.name);
    screens::GameRun run;
    screen.enter(run);
    CairoFrame frame(240, 160);
    SurfaceCache cache;
    CairoFrame measureFrame(1, 1);
    // The digest has a cache and a canvas of its own, so the bitmaps built by the real drawing
    // below cannot influence it.
    SurfaceCache measureCache;
    CairoCanvas measure(measureFrame.context(), measureCache);
    std::vector<unsigned char> last;
    uint64_t lastDigest = 0;
    int unchanged = 0;
    for (int i = 0; i < kFrames; ++i) {
      // Screens with a step of their own are driven by it; the others are just ticked and may
      // stand still.
      if (screen.step) {
        screen.step(run);
      } else {
        run.stage.tick();
      }
      // Taken from the same state that is drawn next, with no tick in between; otherwise digest
      // and picture would belong to different frames.
      const uint64_t digest = run.stage.frameSignature(measure);
      frame.clear();
      {
        // The inner block ends the canvas's life before the pixels are read.
        CairoCanvas canvas(frame.context(), cache);
        run.stage.draw(canvas);
      }
      // Cairo requires a flush before the image data is read directly, as drawing may still be
      // pending.
      cairo_surface_flush(frame.surface());
      const unsigned char* data = cairo_image_surface_get_data(frame.surface());
      // Copied because the next round draws into the same surface. The size uses the stride, which
      // may be longer than the visible row.
      std::vector<unsigned char> pixels(
          data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(frame.surface())) *
                           static_cast<std::size_t>(frame.height()));
      // The first round has no predecessor: the stored digest is just 0 and the pixel list is
      // empty, so comparing would read past its end.
      if (i > 0 && digest == lastDigest) {
        ++unchanged;
        // Checks one direction only. A new digest with an identical picture costs a needless
        // redraw, but an old digest with a new picture would leave a stale frame on the screen.
        EXPECT_EQ(std::memcmp(pixels.data(), last.data(), pixels.size()), 0)
            << "frame " << i << " kept its digest but not its picture";
      }
      last = std::move(pixels);
      lastDigest = digest;
    }
    if (screen.step) {
      // Twelve frames give eleven comparisons, and on a stepped screen each of them must find a
      // new digest. A digest stuck at one value would fail here.
      EXPECT_EQ(unchanged, 0) << "a moving screen kept its digest";
    }
  }
}

}  // namespace
}  // namespace v2
