// The menu, hub, loadout, mail, medal and practice-range pieces come from
// bitmaps keyed by what changes their look. Each piece is drawn in several
// states one after the other through one cache, so a key that misses a
// change reuses a stale bitmap; each state must then look as it does drawn
// live from vectors.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "content/apartment_art.hpp"
#include "content/black_market_art.hpp"
#include "content/club_art.hpp"
#include "content/computer_art.hpp"
#include "content/loadout_art.hpp"
#include "content/medal_art.hpp"
#include "content/menu_art.hpp"
#include "content/tutorial_art.hpp"
#include "content/ui_kit.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "support/picture_compare.hpp"

namespace v2 {
namespace {

// Checks cached drawing of the interface pieces against drawing them afresh. Apart from a direct
// check of layerKey, the tests only collect pieces, pairing a place and a box with a function that
// draws one state. Nothing is drawn while a list grows. expectCachedLikeLive then walks it in
// order, paints every piece into two frames, one through a cache that lives for the whole list and
// one live, and compares the pixels. The order of a list therefore matters: a state can only pick
// up a stale bitmap from one drawn before it.
constexpr int kScale = 2;           // 960 by 640 pixels for the stage
using testing::kMaxDifferingShare;  // see support/picture_compare.hpp

// One state of one piece: drawn at `at`, compared inside `box` (piece-local).
struct Piece {
  // Used only in the failure message, so it need not be unique: the two button styles, for
  // instance, share their names.
  std::string name;
  Point at;
  // Usually one unit larger than the piece on each side, so that ink on or just past the edge is
  // compared too: a 90 by 30 button gets {-1, -1, 92, 32}.
  Rect box;
  // Runs long after the loop that made it has moved on, so the lambdas capture by value; a
  // reference to a loop variable would dangle by then.
  std::function<void(Canvas&)> draw;
};

// Holds one frame that is painted over again for every piece. paint must finish before
// differingShare reads the pixels, and both pictures compared must have been painted with the same
// piece.
class Picture {
 public:
  Picture() : frame_(480 * kScale, 320 * kScale) {}
  void paint(const Piece& p, SurfaceCache& cache, Layers layers) {
    frame_.clear();
    {
      // The canvas lives in a scope of its own, so it is gone before the flush below and nothing
      // it does to the context on its way out can come after the pixels are read.
      CairoCanvas c(frame_.context(), cache, layers);
      // Stripes under the piece show a wrong shift or a wrong transparency.
      c.fillRect(0, 0, 480, 320, Color::hex(0x602040));
      // Bands 8 units wide alternate with gaps of 8, so any compared box wider than 8 units has
      // both colours under it, even the smallest one here, which is 14 wide. The stripes are laid
      // before the translate and so stay fixed to the stage wherever the piece goes.
      for (int x = 0; x < 480; x += 16) c.fillRect(x, 0, 8, 320, Color::hex(0x30c060));
      c.translate(p.at.x, p.at.y);
      p.draw(c);
    }
    // Cairo may hold back drawing; the surface has to be flushed before its pixels are read
    // directly.
    cairo_surface_flush(frame_.surface());
  }
  // The area is in stage units, not pixels; kScale is passed along for the conversion.
  double differingShare(const Picture& o, const Rect& area) const {
    return testing::differingShare(frame_, o.frame_, area, kScale);
  }

 private:
  uint32_t at(int x, int y) const { return testing::framePixel(frame_, x, y); }

  CairoFrame frame_;
};

// Draws every state from one cache in turn and checks each against its live drawing.
void expectCachedLikeLive(const std::vector<Piece>& pieces) {
  // One cache serves the whole list. A fresh one for each piece would always start empty and could
  // never show a key that two states wrongly share.
  SurfaceCache cache;
  SurfaceCache unused;
  Picture cached;
  Picture live;
  for (const Piece& p : pieces) {
    cached.paint(p, cache, Layers::Cached);
    live.paint(p, unused, Layers::Live);
    // Moves the box from the piece's coordinates to the stage's: a piece at (40, 40) with the box
    // {-1, -1, 92, 32} is compared over {39, 39, 92, 32}.
    const Rect area{p.at.x + p.box.x, p.at.y + p.box.y, p.box.width, p.box.height};
    // A share of the box, not a pixel count, so a box much larger than the part that changes would
    // water down a stale bitmap. EXPECT rather than ASSERT lets the remaining states run after a
    // failure.
    EXPECT_LE(cached.differingShare(live, area), kMaxDifferingShare) << p.name;
  }
  // Without this the test could pass for nothing: if the cached run stored no bitmaps, both
  // pictures would be drawn live and agree.
  EXPECT_GT(cache.size(), 0u);
  EXPECT_EQ(unused.bytes(), 0u) << "the live drawing stored bitmaps";
}

TEST(LayerKey, TellsApartEveryListOfValues) {
  struct Pair {
    const char* what;
    std::string a;
    std::string b;
  };
  // Each pair would collide under some simpler way of building a key. Joining by bars alone turns
  // the first pair into k|a|b|c twice, and printing with six significant digits turns both large
  // sums into 1.23457e+06.
  const Pair differ[] = {
      {"a bar moved between texts", layerKey("k", "a|b", "c"), layerKey("k", "a", "b|c")},
      {"a text that looks like two", layerKey("k", "1:x"), layerKey("k", "x", "x")},
      {"pressed", layerKey("k", "OK", true), layerKey("k", "OK", false)},
      {"a fraction", layerKey("k", 1.5), layerKey("k", 1.25)},
      {"a large sum", layerKey("k", 1234567), layerKey("k", 1234568)},
      {"a number against a text", layerKey("k", 12), layerKey("k", "12")},
      {"another name", layerKey("a", 1), layerKey("b", 1)},
  };
  for (const Pair& p : differ) EXPECT_NE(p.a, p.b) << p.what;
  // The key depends on the value, not on the C++ type that carries it: a std::string matches a
  // literal, and the int 2 matches the double 2.0.
  EXPECT_EQ(layerKey("k", std::string("x"), 2), layerKey("k", "x", 2.0));
}

TEST(HubArtLayers, ControlsOfTheUiKitByLabelStyleAndState) {
  const Rect button{-1, -1, 92, 32};
  std::vector<Piece> pieces;
  // Eight buttons on the same spot and of the same size. Neighbours in the list often differ in
  // the pressed state alone, so leaving any one of label, style or pressed out of the key makes a
  // later button show an earlier one.
  for (const char* label : {"YES", "NO"}) {
    for (const ButtonStyle style : {ButtonStyle::Primary, ButtonStyle::Danger}) {
      for (const bool pressed : {false, true}) {
        pieces.push_back({std::string("button ") + label + (pressed ? " pressed" : ""),
                          {40, 40},
                          button,
                          [=](Canvas& c) { drawButton(c, 90, 30, label, style, pressed); }});
      }
    }
  }
  for (const char* text : {"$120", "$1,120"}) {
    pieces.push_back({std::string("field ") + text, {40, 100}, {-1, -1, 122, 26}, [=](Canvas& c) {
                        drawTextField(c, 120, 24, text, 12, Align::Right);
                      }});
  }
  for (const char* title : {"CREDITS", "NEW GAME"}) {
    pieces.push_back({std::string("panel ") + title, {200, 40}, {-1, -1, 202, 122}, [=](Canvas& c) {
                        drawPanel(c, 200, 120, title);
                      }});
  }
  for (const Icon icon : {Icon::Close, Icon::Back}) {
    for (const bool pressed : {false, true}) {
      pieces.push_back({"icon button", {40, 160}, {-1, -1, 34, 34}, [=](Canvas& c) {
                          drawIconButton(c, 32, icon, pressed);
                        }});
    }
  }
  pieces.push_back({"notice", {200, 200}, {-1, -1, 162, 62}, [](Canvas& c) {
                      drawNotice(c, 160, 60, "MEDAL", "A medal was earned.");
                    }});
  // Same place, size and title as the notice before it; only the body tells the two apart.
  pieces.push_back({"notice, another body", {200, 200}, {-1, -1, 162, 62}, [](Canvas& c) {
                      drawNotice(c, 160, 60, "MEDAL", "Another one, with more words.");
                    }});
  expectCachedLikeLive(pieces);
}

TEST(HubArtLayers, MenuPiecesByStateAndTheTitleThroughItsGlint) {
  namespace M = menu_layout;
  const Rect button{-1, -1, M::kButtonW + 2, M::kButtonH + 2};
  std::vector<Piece> pieces;
  for (const char* label : {"CONTINUE", "NEW GAME"}) {
    for (const bool grey : {false, true}) {
      for (const bool pressed : {false, true}) {
        pieces.push_back({std::string("menu button ") + label,
                          {M::kButtonX, M::kContinueY},
                          button,
                          [=](Canvas& c) { drawMenuButton(c, label, grey, pressed); }});
      }
    }
  }
  for (const bool active : {true, false}) {
    pieces.push_back({"slot",
                      {M::kButtonX, M::kNewGameY},
                      {-1, -1, M::kSlotW + 2, M::kSlotH + 2},
                      [=](Canvas& c) { drawMenuButtonSlot(c, active); }});
  }
  for (const bool pressed : {false, true}) {
    pieces.push_back({"prequel badge",
                      {M::kPrequel.x, M::kPrequel.y},
                      {-1, -1, M::kPrequel.width + 2, M::kPrequel.height + 2},
                      [=](Canvas& c) { drawPrequelButton(c, pressed); }});
  }
  // Before, during and after the glint's sweep (frames 30 to 52 of 90).
  for (const int frame : {10, 33, 41, 50, 60}) {
    pieces.push_back({"title at frame " + std::to_string(frame), {0, 0}, M::kTitle, [=](Canvas& c) {
                        drawMenuTitle(c, frame);
                      }});
  }
  for (const char* line : {"# CODE", "Someone Else"}) {
    pieces.push_back(
        {std::string("credit line ") + line, {80, 100}, {0, 0, 320, 20}, [=](Canvas& c) {
           drawCreditsText(c, {line});
         }});
  }
  expectCachedLikeLive(pieces);
}

TEST(HubArtLayers, ApartmentPiecesByTextStateAndBreath) {
  namespace A = apartment_layout;
  std::vector<Piece> pieces;
  for (const char* money : {"$120", "$5,620"}) {
    // The box reaches one unit past the tag at the left, right and top, but two units at the
    // bottom.
    pieces.push_back(
        {std::string("money ") + money,
         {A::kMoneyTag.x, A::kMoneyTag.y},
         {-1, -1, A::kMoneyTag.width + 2, A::kMoneyTag.height + 3},
         [=](Canvas& c) { drawMoneyTag(c, A::kMoneyTag.width, A::kMoneyTag.height, money); }});
  }
  for (const char* score : {"0", "1250"}) {
    for (const bool highlight : {false, true}) {
      pieces.push_back({std::string("score value ") + score,
                        {100, 100},
                        {0, 0, A::kScoreValue.width, A::kScoreValue.height},
                        [=](Canvas& c) { drawScoreValue(c, score, highlight); }});
    }
  }
  // The breath brightens and dims the marks and the chip; a press lights them.
  const Rect spot = A::kComputerSpot;
  for (const double t : {0.0, 19.0, 37.0, 56.0}) {
    for (const bool pressed : {false, true}) {
      pieces.push_back(
          // Compared over a corner mark, where a stale breath shows most.
          {"hotspot at " + std::to_string(t), {spot.x, spot.y}, {-1, -1, 14, 14}, [=](Canvas& c) {
             drawHotspot(c, spot.width, spot.height, "COMPUTER", pressed, t);
           }});
    }
  }
  // Repeats the size, time 0 and unpressed state of the first hotspot above, so a key without the
  // label would bring back COMPUTER. The whole spot is compared here, as the corner box need not
  // contain the label.
  pieces.push_back({"hotspot, another label",
                    {spot.x, spot.y},
                    {-1, -1, spot.width + 2, spot.height + 2},
                    [=](Canvas& c) { drawHotspot(c, spot.width, spot.height, "HALL", false, 0); }});
  // Quiet comes back after ringing, so the third drawing checks that a state seen before is found
  // again and not replaced by the latest one.
  for (const bool ringing : {false, true, false}) {
    pieces.push_back(
        {ringing ? "phone ringing" : "phone", {400, 120}, {-6, -8, 32, 62}, [=](Canvas& c) {
           drawPhone(c, 7, ringing);
         }});
  }
  expectCachedLikeLive(pieces);
}

TEST(HubArtLayers, LoadoutPiecesByGunAndState) {
  namespace L = loadout_layout;
  std::vector<Piece> pieces;
  for (const int slot : {1, 4}) {
    pieces.push_back({"row of gun " + std::to_string(slot),
                      {8, 62},
                      {0, 0, L::kStripW, L::kRowH},
                      [=](Canvas& c) { drawGunRow(c, slot, "Rifle " + std::to_string(slot)); }});
  }
  GunCard first;
  first.slot = 1;
  first.name = "First";
  first.action = "Bolt action";
  // A copy, so the action text stays the same while slot, name and rounds change.
  GunCard fourth = first;
  fourth.slot = 4;
  fourth.name = "Fourth";
  fourth.rounds = 5;
  for (const GunCard& card : {first, fourth}) {
    pieces.push_back(
        {"panel of " + card.name, {172, 8}, {0, 0, L::kPanelW, L::kPanelH}, [=](Canvas& c) {
           drawGunPanel(c, card);
         }});
  }
  const Rect eb = L::kEquipButton;
  for (const bool equipped : {false, true}) {
    // The flash returns to 0 after 0.6, which would expose a lit button kept under the key of the
    // unlit one. With equipped and pressed this makes twelve states.
    for (const double flash : {0.0, 0.6, 0.0}) {
      for (const bool pressed : {false, true}) {
        pieces.push_back(
            {"equip button", {200, 200}, {-1, -1, eb.width + 2, eb.height + 2}, [=](Canvas& c) {
               drawEquipButton(c, eb.width, eb.height, equipped, flash, pressed);
             }});
      }
    }
  }
  const Rect top = L::kStripTopCover;
  for (const int owned : {1, 3}) {
    // The compared box runs on below the cover by the height of the strip window, so it takes in
    // more than the cover's own rectangle.
    pieces.push_back({"rack head, owned " + std::to_string(owned),
                      {100 + top.x, 62 + top.y},
                      {0, 0, top.width, top.height + L::kStripWindow.height},
                      [=](Canvas& c) { drawStripTopCover(c, 10, owned); }});
  }
  for (const bool owned : {false, true}) {
    // Drawn from the same origin as the gun rows above, but compared only in a 24 by 24 square
    // starting 124 units to the right and 5 down, so that a wrong mark fills a good share of the
    // box.
    pieces.push_back(
        {"own mark", {8, 62}, {124, 5, 24, 24}, [=](Canvas& c) { drawOwnMark(c, owned); }});
  }
  expectCachedLikeLive(pieces);
}

TEST(HubArtLayers, MailRowsAndPagesByMailAndState) {
  MailView offer;
  offer.senderName = "H.";
  offer.subject = "Windows need doing";
  offer.time = "09:17";
  offer.date = "Mon 6 Oct";
  offer.body = "Good to have you back.\nA window cleaner works the east face.";
  offer.offer = true;
  offer.contract = "CLEANING THE CLEANER";
  offer.target = "The window cleaner";
  offer.pay = 800;
  // Starts as a copy of the offer, so time, date, contract and target remain set although the
  // offer flag is off.
  MailView spam = offer;
  spam.senderName = "ScopeMax Labs";
  spam.subject = "Increase your RANGE";
  spam.body = "Tired of falling short?";
  spam.offer = false;
  spam.pay = 0;
  // Differs from spam in the body alone. A page key made of sender and subject would show the old
  // text here.
  MailView rewritten = spam;
  rewritten.body = "Tired of missing?";
  std::vector<Piece> pieces;
  // The lambdas copy the pointer, not the mail. That holds because all three mails are locals of
  // this test and outlive the call at its end.
  for (const MailView* mail : {&offer, &spam, &rewritten}) {
    for (const bool unread : {true, false}) {
      for (const bool selected : {false, true}) {
        pieces.push_back({"row of " + mail->subject,
                          {8, 64},
                          {0, 0, computer_layout::kRowW, computer_layout::kRowH},
                          [=](Canvas& c) { drawInboxRow(c, *mail, unread, selected, false); }});
      }
    }
    const Rect& pane = computer_layout::kPane;
    pieces.push_back({"page of " + mail->subject,
                      {pane.x, pane.y},
                      {0, 0, pane.width, pane.height},
                      [=](Canvas& c) { drawMailPage(c, *mail); }});
  }
  for (const int unread : {3, 0}) {
    pieces.push_back({"inbox header", {0, 0}, computer_layout::kList, [=](Canvas& c) {
                        drawInboxHeader(c, unread);
                      }});
  }
  expectCachedLikeLive(pieces);
}

TEST(HubArtLayers, MedalsAndTheRangeControlsByKeyAndState) {
  std::vector<Piece> pieces;
  for (const char* key : {"firstkill", "vip"}) {
    // The same string is passed for both text arguments, so they change together.
    pieces.push_back({std::string("slot ") + key, {40, 40}, {-1, -1, 102, 82}, [=](Canvas& c) {
                        drawMedalSlot(c, key, key);
                      }});
  }
  for (const int shown : {3, 4}) {
    pieces.push_back({"cabinet panel", {0, 0}, medal_layout::kPanel, [=](Canvas& c) {
                        drawMedalCabinetPanel(c, shown, 11);
                      }});
  }
  for (const double glint : {-1.0, 0.4, 0.8}) {
    pieces.push_back(
        {"award card",
         {medal_layout::kCard.x, medal_layout::kCard.y},
         {0, 0, medal_layout::kCard.width, medal_layout::kCard.height},
         [=](Canvas& c) { drawMedalAwardCard(c, "Marksman", "Ten hits.", glint, 0); }});
  }
  // The third argument stays false throughout; only direction and enabled vary, which gives four
  // arrows.
  for (const bool next : {true, false}) {
    for (const bool enabled : {true, false}) {
      pieces.push_back({"gun arrow", {300, 280}, {-1, -1, 32, 33}, [=](Canvas& c) {
                          drawGunArrow(c, next, false, enabled);
                        }});
    }
  }
  const InstructionPage page{"STEP 1 OF 3", "AIM AND FIRE", "Drag the scope onto the dummy."};
  // Page, step numbers and place stay fixed, so only the typed share and the current value can
  // tell these four drawings apart.
  for (const double typed : {0.5, 1.0}) {
    for (const int current : {0, 1}) {
      pieces.push_back({"instruction", {8, 8}, {-1, -1, 302, 66}, [=](Canvas& c) {
                          drawInstruction(c, page, 1, typed, 0, 3, current);
                        }});
    }
  }
  expectCachedLikeLive(pieces);
}

TEST(HubArtLayers, MarketPiecesByFirmTextAndMove) {
  namespace L = black_market_layout;
  std::vector<Piece> pieces;
  // Five pieces for each k, four price lines and a board, 25 in all. The boards all share one
  // place and size, so a key without k would show the first board five times.
  for (int k = 1; k <= 5; ++k) {
    for (const bool pressed : {false, true}) {
      for (const bool onBoard : {false, true}) {
        const Rect line = L::line(k);
        pieces.push_back({"price line " + std::to_string(k),
                          {line.x, line.y},
                          {-1, -1, line.width + 2, line.height + 2},
                          [=](Canvas& c) { drawPriceLine(c, k, pressed, onBoard); }});
      }
    }
    pieces.push_back({"board of firm " + std::to_string(k),
                      {L::kBoard.x, L::kBoard.y},
                      {0, 0, L::kBoard.width, L::kBoard.height},
                      [=](Canvas& c) { drawBoardPanel(c, k); }});
  }
  for (const char* price : {"183", "1043"}) {
    pieces.push_back({std::string("price ") + price, {60, 60}, {-1, -1, 78, 24}, [=](Canvas& c) {
                        drawPriceValue(c, price);
                      }});
  }
  for (const bool up : {true, false}) {
    for (const double lift : {0.0, 1.5}) {
      // The box starts 4 units above the arrow's origin, which leaves room for the lift of 1.5.
      pieces.push_back(
          {"arrow", {100, 100}, {-2, -4, 22, 24}, [=](Canvas& c) { drawMoveArrow(c, up, lift); }});
    }
    pieces.push_back({"move", {150, 100}, {-1, -1, 44, 20}, [=](Canvas& c) {
                        drawMoveText(c, up, up ? "+10" : "-10");
                      }});
  }
  for (const char* message : {"5 shares bought!", "You can't afford that!"}) {
    pieces.push_back({message,
                      {240, 280},
                      {-1, -1, L::kMessage.width + 2, L::kMessage.height + 2},
                      [=](Canvas& c) { drawBoardMessage(c, message); }});
  }
  expectCachedLikeLive(pieces);
}

TEST(HubArtLayers, ClubPicturesByLevelAndItsWindowsByFrame) {
  namespace L = club_layout;
  std::vector<Piece> pieces;
  for (const ClubPicture picture : {ClubPicture::Front, ClubPicture::Lounge, ClubPicture::Bar}) {
    for (int level = 1; level <= 8; ++level) {
      // All three pictures are drawn in the place of picture 0. With 8 levels each this puts 24
      // drawings on the same pixels, where a key lacking either the picture or the level gives a
      // visible mismatch.
      const Rect box = L::picture(0);
      pieces.push_back({"picture " + std::to_string(static_cast<int>(picture)) + " at level " +
                            std::to_string(level),
                        {box.x, box.y},
                        {0, 0, box.width, box.height},
                        [=](Canvas& c) { drawUpgradePicture(c, picture, level); }});
    }
  }
  for (const int level : {1, 8}) {
    // From here on the box is the whole stage, so anything these windows draw around themselves is
    // compared as well.
    pieces.push_back(
        {"red den at level " + std::to_string(level), {0, 0}, {0, 0, 480, 320}, [=](Canvas& c) {
           drawRedDen(c, level);
         }});
  }
  pieces.push_back({"offer", {0, 0}, {0, 0, 480, 320}, [](Canvas& c) { drawClubOffer(c); }});
  pieces.push_back({"owned", {0, 0}, {0, 0, 480, 320}, [](Canvas& c) { drawClubOwned(c); }});
  for (const int frame : {5, 13}) {
    pieces.push_back(
        {"confirmation at " + std::to_string(frame), {0, 0}, {0, 0, 480, 320}, [=](Canvas& c) {
           drawConfirmWindow(c, frame);
         }});
  }
  for (const int frame : {9, 17, 24}) {
    pieces.push_back(
        {"bought notice at " + std::to_string(frame), {0, 0}, {0, 0, 480, 320}, [=](Canvas& c) {
           drawBoughtNotice(c, frame);
         }});
  }
  // Title and the value 40 are the same for both, so the amount must be part of whatever key is
  // used.
  for (const char* amount : {"+ $7200", "+ $21600"}) {
    pieces.push_back({amount, {0, 0}, {0, 0, 480, 320}, [=](Canvas& c) {
                        drawClubNotice(c, 40, "TAKINGS COLLECTED", amount);
                      }});
  }
  expectCachedLikeLive(pieces);
}

}  // namespace
}  // namespace v2
