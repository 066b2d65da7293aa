/*
 * Wraps drawing callbacks and the shared notice card in clip definitions, all put together through
 * ClipBuilder. The art lambdas own copies of their texts and sizes, because they run after the
 * factory has returned, and they read what changes (pressed state, text, current frame) from the
 * clip at each draw. For a pop-up, the timeline is set up first and the art joins the same
 * builder.
 */
#include "content/ui_clips.hpp"

#include "content/ui_kit.hpp"
#include "platform/clip.hpp"

namespace v2 {

ClipDefPtr makeButtonDef(const std::string& symbol, double w, double h,
                         std::function<void(Canvas&, bool pressed)> draw) {
  return ClipBuilder(symbol)
      .art([draw = std::move(draw)](Canvas& c, const Clip& self) { draw(c, self.pressed()); })
      .hit({0, 0, w, h})
      .build();
}

ClipDefPtr makeArtDef(const std::string& symbol, ArtFn art) {
  return ClipBuilder(symbol).art(std::move(art)).build();
}

ClipDefPtr makeBlockerDef(const std::string& symbol, Rect area, ArtFn art) {
  return ClipBuilder(symbol).art(std::move(art)).hit(area).build();
}

ClipDefPtr makeTextFieldDef(const std::string& symbol, double w, double h, double size, Font font,
                            Color color, Align align) {
  return ClipBuilder(symbol)
      .art([=](Canvas& c, const Clip& self) {
        // The anchor follows the alignment: with w 100, x is 0, 50 or 100.
        const double x = align == Align::Left ? 0 : align == Align::Center ? w / 2 : w;
        c.text(self.text, x, h / 2 + size * 0.36, size, font, color, align);
      })
      .shape({0, 0, w, h})
      .build();
}

ClipBuilder popTimeline(const std::string& symbol, const motion::PopTiming& timing) {
  ClipBuilder b(symbol);
  // Frame 1 is the resting state, so something outside has to start the clip for it to pop up.
  b.frames(timing.last).script(1, [](Clip& c) { c.stop(); }).script(timing.last, [](Clip& c) {
    c.gotoAndStop(1);
  });
  return b;
}

ClipDefPtr makePopNoticeDef(const std::string& symbol, const Rect& box, const std::string& title,
                            const std::string& body, const motion::PopTiming& timing) {
  ClipBuilder b = popTimeline(symbol, timing);
  b.art([title, body, box, timing](Canvas& c, const Clip& self) {
    drawRisingNotice(c, box, title, body, motion::popAmount(timing, self.currentFrame()), 80);
  });
  return b.build();
}

}  // namespace v2
