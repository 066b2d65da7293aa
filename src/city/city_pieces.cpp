/*
 * Builds the small clips the city's screens are put together from, and holds the steps those
 * screens share. Each factory copies its box and texts into the drawing closure, so the finished
 * definition needs nothing of the caller's arguments afterwards. The sound helpers find the audio
 * output and the channel through the game root of the clip they are handed, while the other
 * helpers look up a clip near or below it and pass over one that is missing.
 */
#include "city/city_pieces.hpp"

#include <algorithm>

#include "content/city_art.hpp"
#include "content/motion.hpp"
#include "content/ui_clips.hpp"
#include "content/ui_kit.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"

namespace v2::city {

namespace {

namespace L = city_layout;

// Message clips: frame 1 empty, in over 12 frames, out from frame 120, back
// to rest at 132.
constexpr motion::PopTiming kMessagePop{.in = 12, .out = 120, .last = 132};

}  // namespace

ClipDefPtr pictureDef(const std::string& symbol, ArtFn art) {
  return ClipBuilder(symbol).art(std::move(art)).build();
}

ClipDefPtr entranceDef(const std::string& symbol, const Rect& box, const std::string& name) {
  // Just the size of `box` is used here. The caller gives the position when it places the clip, so
  // art and hit box both start at 0,0.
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
  return makePopNoticeDef(symbol, L::kMessage, title, body, kMessagePop);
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
  // Without an audio output there is nothing to stop and the call does nothing.
  if (AudioOut* audio = GameRoot::of(any).audio()) audio->stopAll();
}

void startCitySound(Clip& any) {
  GameRoot& g = GameRoot::of(any);
  // The channel of an earlier play is overwritten, so after this `myChannel` reaches the newest
  // play alone.
  g.myChannel = g.playSound(g.city_sound);
}

void showXet(Clip& district, bool shown) {
  if (Clip* xet = kit::findNear(district, "xet")) xet->visible = shown;
}

void unwire(Clip& from, const std::string& path, const std::string& handler) {
  // An empty path means `from` itself.
  Clip* c = path.empty() ? &from : from.path(path);
  if (c) c->off(EventKind::Press, handler);
}

}  // namespace v2::city
