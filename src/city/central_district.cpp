/*
 * Builds the Central clip: a street view with three entrances, and one frame each for the black
 * market, the club and Neville's shop. A press on an entrance jumps to a frame by its label, and
 * that frame's setup function stops the playhead, hides the city map button and shows the player's
 * money. The screens' contents are placed by the functions in CityParts, while the sound, the
 * money text and the exits of the market and the club are handled here.
 */
#include <algorithm>
#include <cmath>

#include "city/city_districts.hpp"
#include "city/city_pieces.hpp"
#include "content/city_art.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"

namespace v2::city {

namespace {

namespace F = central_frames;
namespace L = city_layout;

// The club's upgrade picture has one frame per level.
constexpr int kRedDenLevels = 8;

void showMoney(Clip& central) {
  kit::setText(central, "money_txt", kit::moneyText(GameRoot::of(central).state.money));
}

// Sounds are stopped before the city sound starts: the other order would silence it, and coming
// back from the club, where it is still playing, would otherwise start it a second time.
void districtView(Clip& central) {
  stopAllSounds(central);
  showXet(central, true);
  startCitySound(central);
  central.stop();
  kit::wire(central, "black_market", EventKind::Press, "goBlackMarket", goBlackMarket);
  kit::wire(central, "club_snake", EventKind::Press, "goClubSnake", goClubSnake);
  kit::wire(central, "nevilles_weapons", EventKind::Press, "goNevillesWeapons", goNevillesWeapons);
}

void blackMarket(Clip& central) {
  showXet(central, false);
  // The entrances arrive with gotoAndPlay, so without this stop the playhead would run on into the
  // next screen.
  central.stop();
  stopAllSounds(central);
  showMoney(central);
  kit::wire(central, "exit_btn", EventKind::Press, "backtoCentral", backtoCentral);
}

// The city sound goes on playing in the club.
void club(Clip& central) {
  showXet(central, false);
  central.stop();
  showMoney(central);
  kit::wire(central, "exit_btn2", EventKind::Press, "backtoCentral2", backtoCentral2);
  const GameState& s = GameRoot::of(central).state;
  if (s.club_snake_own) {
    if (Clip* info = central.child("club_info")) info->gotoAndPlay(2);
  }
  if (Clip* den = central.child("redDen")) {
    // A level outside the saved range shows the nearest one.
    const double level = std::isfinite(s.upgrade2) ? std::round(s.upgrade2) : 1;
    // Clamping comes before the cast because converting a double that does not fit an int is
    // undefined: 3.6 shows frame 4, 12 shows 8 and -2 shows 1, while NaN or infinity has already
    // become 1.
    den->gotoAndStop(static_cast<int>(std::clamp(level, 1.0, double{kRedDenLevels})));
  }
}

void nevilleShop(Clip& central) {
  showXet(central, false);
  central.stop();
  stopAllSounds(central);
  showMoney(central);
}

}  // namespace

ClipDefPtr centralDistrictDef(const CityParts& parts) {
  using kit::View;
  ClipBuilder b(kCentralSymbol);
  b.frames(F::kNeville);
  View(b, F::kView)
      .place("central_bg", pictureDef("central_bg",
                                      [](Canvas& c, const Clip& self) {
                                        drawCentralView(c);
                                        // The neon stutters now and then.
                                        const auto t = self.stage()->ticks() % 97;
                                        // Over each 97 ticks the flag is true for t from 0 to 87,
                                        // then flickers: true at 88 and 89, false at 90 and 91,
                                        // true at 92 and 93, false at 94 and 95, true at 96.
                                        drawClubNeon(c, t < 88 || t % 4 < 2);
                                      }))
      .place("black_market", entranceDef("black_market", L::kMarketStall, "BLACK MARKET"),
             L::kMarketStall)
      .place("club_snake", entranceDef("club_snake", L::kClubNeon, "CLUB SNAKE"), L::kClubNeon)
      .place("nevilles_weapons", entranceDef("nevilles_weapons", L::kNevilleShop, "NEVILLE'S"),
             L::kNevilleShop)
      .setUp(districtView);
  // The label must match the one goBlackMarket jumps to; the club and Neville's frames are tied to
  // their functions in the same way.
  View(b, F::kBlackMarket, "black_market").setUp(blackMarket);
  parts.blackMarket(b, F::kBlackMarket);
  View(b, F::kClub, "club_snake").setUp(club);
  parts.club(b, F::kClub);
  View(b, F::kNeville, "nevilles_weapons").setUp(nevilleShop);
  parts.nevilleShop(b, F::kNeville);
  return b.build();
}

void goBlackMarket(Clip& central) {
  central.gotoAndPlay("black_market");
}

void goClubSnake(Clip& central) {
  central.gotoAndPlay("club_snake");
}

void goNevillesWeapons(Clip& central) {
  central.gotoAndPlay("nevilles_weapons");
}

void backtoCentral(Clip& central) {
  GameRoot::of(central).save();
  central.gotoAndStop(F::kView);
}

void backtoCentral2(Clip& central) {
  GameRoot::of(central).save();
  central.gotoAndStop(F::kView);
}

}  // namespace v2::city
