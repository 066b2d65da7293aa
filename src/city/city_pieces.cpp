#include "city/city_pieces.hpp"

#include <algorithm>

#include "content/city_art.hpp"
#include "content/motion.hpp"
#include "content/ui_kit.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"

namespace v2::city {

namespace {

namespace L = city_layout;

// Message clips: frame 1 empty, in over kPopIn frames, out from kPopOut,
// back to rest at kPopLast.
constexpr int kPopIn = 12;
constexpr int kPopOut = 120;
constexpr int kPopLast = 132;

double popAmount(int f) {
  if (f <= 1) return 0;
  if (f < kPopIn) return motion::easeOutBack(motion::progress(f, 2, kPopIn));
  if (f < kPopOut) return 1;
  return 1 - motion::easeIn(motion::progress(f, kPopOut, kPopLast));
}

}  // namespace

ClipDefPtr pictureDef(const std::string& symbol, ArtFn art) {
  return ClipBuilder(symbol).art(std::move(art)).build();
}

ClipDefPtr entranceDef(const std::string& symbol, const Rect& box, const std::string& name) {
  return ClipBuilder(symbol)
      .art([box, name](Canvas& c, const Clip& self) {
        // Only a wired entrance reads as a way in.
        if (!self.listens(EventKind::Press)) return;
        drawEntranceCue(c, box.width, box.height, name, self.pressed());
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

ClipDefPtr cityButtonDef(const std::string& symbol, const Rect& box, const std::string& label) {
  return ClipBuilder(symbol)
      .art([box, label](Canvas& c, const Clip& self) {
        drawButton(c, box.width, box.height, label, ButtonStyle::Secondary, self.pressed());
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

ClipDefPtr lockDef(const std::string& symbol) {
  return ClipBuilder(symbol)
      .art([](Canvas& c, const Clip&) { drawLockMark(c, L::kLockSize); })
      .shape({0, 0, L::kLockSize, L::kLockSize})
      .build();
}

ClipDefPtr messageDef(const std::string& symbol, const std::string& title,
                      const std::string& body) {
  const Rect box = L::kMessage;
  ClipBuilder b(symbol);
  b.frames(kPopLast)
      .script(1, [](Clip& c) { c.stop(); })
      .script(kPopLast, [](Clip& c) { c.gotoAndStop(1); })
      .art([title, body, box](Canvas& c, const Clip& self) {
        const double t = popAmount(self.currentFrame());
        if (t <= 0) return;
        c.save();
        c.translate(box.x, box.y + (1 - t) * 80);
        c.beginLayer();
        drawNotice(c, box.width, box.height, title, body);
        c.endLayer(std::clamp(t, 0.0, 1.0));
        c.restore();
      });
  return b.build();
}

ClipDefPtr cardDef(const std::string& symbol, const std::string& title, const std::string& body) {
  return ClipBuilder(symbol)
      .art([title, body](Canvas& c, const Clip&) { drawCityCard(c, title, body); })
      .build();
}

ClipDefPtr moneyTextDef() {
  const Rect m = L::kMoneyText;
  return ClipBuilder("money_txt")
      .art([m](Canvas& c, const Clip& self) { drawCityMoney(c, m.width, m.height, self.text); })
      .shape({0, 0, m.width, m.height})
      .build();
}

void stopAllSounds(Clip& any) {
  if (AudioOut* audio = GameRoot::of(any).audio()) audio->stopAll();
}

void startCitySound(Clip& any) {
  GameRoot& g = GameRoot::of(any);
  g.myChannel = g.playSound(g.city_sound);
}

void showXet(Clip& district, bool shown) {
  if (Clip* xet = kit::findNear(district, "xet")) xet->visible = shown;
}

void unwire(Clip& from, const std::string& path, const std::string& handler) {
  Clip* c = path.empty() ? &from : from.path(path);
  if (c) c->off(EventKind::Press, handler);
}

}  // namespace v2::city
