#pragma once

#include <functional>

#include "platform/clip_def.hpp"

namespace v2 {

class Clip;

// The city map `map`, shown on the apartment's "city" view. Every frame of
// the map stops: the overview, then one frame per district that opens.
//
// Overview children: `back_btn` (to the apartment's hall, saves),
// `vuzarure_shore` and `central` (the districts), `lock_central` (shown
// while Central is closed), `lock_east_sleeze` and `lock_royal_plains`
// (always shown, answer no touch) and `map_message` (rests empty; played
// from 2 it says Central is still closed). Over the districts lies `xet`,
// back to the overview without saving.
namespace map_frames {
inline constexpr int kOverview = 1;
inline constexpr int kShore = 2;    // "vuzarure_shore": the shore district clip
inline constexpr int kCentral = 3;  // "central": the Central district clip
}  // namespace map_frames

// The shore district clip `shore_district`. Its view ("Map") has the
// entrances `harbor`, `weapons` and `ub`, `home` (straight to the hall,
// saves) and `noUb` (rests empty; played from 2 it says the venue is closed).
// `backroom`, behind the harbor gate, leads to the table in the back room; it
// opens with the venue and says the same while closed.
namespace shore_frames {
inline constexpr int kMap = 1;                // "Map": the district view
inline constexpr int kWalkFirst = 2;          // "weaponsshop": the walk in, hiding `xet`
inline constexpr int kShop = 83;              // the shore gun shop
inline constexpr int kHarborFirst = 84;       // "harbor": the harbor sequence
inline constexpr int kSequenceEnd = 440;      // plays from "Map"
inline constexpr int kSecondGameFirst = 599;  // "backroom": the way into the back room
inline constexpr int kTableBet = 624;         // the table's bet screen
inline constexpr int kSecondGameLast = 647;   // "backroom_results": its settlement
inline constexpr int kBoxing = 648;           // "undergroundboxing": the way in, hiding `xet`
inline constexpr int kBet = 770;              // the bet screen; every sound stops
inline constexpr int kResults = 796;          // "results": the settlement
inline constexpr int kLast = 800;
}  // namespace shore_frames

// The Central district clip `central_district`: four frames, each stopping.
// The view has the entrances `black_market`, `club_snake` and
// `nevilles_weapons`; the black market leaves by `exit_btn`, the club
// (with `club_info` and `redDen`) by `exit_btn2`, Neville's shop by `exit`.
namespace central_frames {
inline constexpr int kView = 1;
inline constexpr int kBlackMarket = 2;  // "black_market"
inline constexpr int kClub = 3;         // "club_snake"
inline constexpr int kNeville = 4;      // "nevilles_weapons"
}  // namespace central_frames

inline constexpr const char* kMapSymbol = "map";
inline constexpr const char* kShoreSymbol = "shore_district";
inline constexpr const char* kCentralSymbol = "central_district";
// The clip the map is shown in, and its view the city goes back to.
inline constexpr const char* kHostSymbol = "appartment";
inline constexpr const char* kHostHall = "hall";

// Missions completed before each lock opens.
inline constexpr double kCentralOpensAt = 8;
inline constexpr double kBoxingOpensAt = 6;

// Places a screen of another subsystem (a weapon shop, the black market, the
// club) on a frame of a district clip.
using ShopPlacer = std::function<void(ClipBuilder& district, int frame)>;
// Places a betting game on its frames of a district clip: the first frame of
// the way in, the bet screen and the settlement screen.
using BettingPlacer = std::function<void(ClipBuilder& district, int walk, int bet, int results)>;

// The screens of other subsystems that the city shows. The root timeline
// hands them in, so the city includes none of them. Each placer puts the
// shop's screen with its exit on the frame; the city adds its own steps.
struct CityParts {
  ShopPlacer shoreShop;         // on shore frame 83
  ShopPlacer nevilleShop;       // on Central frame 4
  ShopPlacer blackMarket;       // on Central frame 2, with its exit `exit_btn`
  ShopPlacer club;              // on Central frame 3: `club_info`, `redDen` and `exit_btn2`
  BettingPlacer boxingVenue;    // on shore frames 648, 770 and 796
  BettingPlacer rouletteTable;  // on shore frames 599 to 647
};

ClipDefPtr cityMapDef(const CityParts& parts);

namespace city {

// Whether each lock is closed at `missionsPlayed`.
bool centralClosed(double missionsPlayed);
bool boxingOpen(double missionsPlayed);

// Map handlers, given the map.
void vuzarure_shoreGO(Clip& map);
void centralGO(Clip& map);
void goBackToAp(Clip& map);
void gobacktomap(Clip& map);

// Shore handlers, given the shore district clip.
void goWeapons(Clip& shore);
void goUb(Clip& shore);
void goHarbor(Clip& shore);
void goBackroom(Clip& shore);
void goBackMap(Clip& shore);

// Central handlers, given the Central district clip.
void goBlackMarket(Clip& central);
void goClubSnake(Clip& central);
void goNevillesWeapons(Clip& central);
void backtoCentral(Clip& central);
void backtoCentral2(Clip& central);

}  // namespace city
}  // namespace v2
