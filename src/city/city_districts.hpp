#pragma once

#include "city/city_map.hpp"
#include "platform/clip_def.hpp"

namespace v2::city {

// The district clips the map holds on its district frames, each with its
// weapon shop placed by `shop`, Central with the screens `parts` places and
// the shore with its two betting games.
ClipDefPtr shoreDistrictDef(const CityParts& parts);
ClipDefPtr centralDistrictDef(const CityParts& parts);

// Sends the apartment the map is shown in back to its hall.
void showHall(Clip& any);

}  // namespace v2::city
