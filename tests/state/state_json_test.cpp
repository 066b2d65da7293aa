/*
 * Checks the JSON made from a GameState: the type, name and order of its keys, and what becomes of
 * numbers that JSON cannot express.
 */
#include "state/state_json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace v2 {
namespace {

TEST(StateJson, FieldTypesAndNames) {
  GameState s;
  s.gcCount = 12;
  s.distanceinterval = 3;
  s.signed_ = true;
  s.rectangle = Rect{1.5, 2, 0, 320};
  const nlohmann::ordered_json j = stateToJson(s);
  EXPECT_TRUE(j["money"].is_number());
  EXPECT_TRUE(j["gun1own"].is_boolean());
  EXPECT_TRUE(j["equippedGunID"].is_string());
  EXPECT_TRUE(j["gcCount"].is_number_integer());
  EXPECT_EQ(j["gcCount"], 12);
  EXPECT_EQ(j["distanceinterval"], 3);
  // The record's own name, not the C++ member name.
  EXPECT_EQ(j["signed"], true);
  EXPECT_FALSE(j.contains("signed_"));
  // Comparing the printed text also fixes the order of the four members and shows that they are
  // reals, as 2 prints as 2.0.
  EXPECT_EQ(j["rectangle"].dump(), R"({"x":1.5,"y":2.0,"width":0.0,"height":320.0})");
  EXPECT_EQ(j.begin().key(), "gameSaved");
  EXPECT_EQ((--j.end()).key(), "gcCount");
}

TEST(StateJson, NonFiniteRealsPrintAsNull) {
  GameState s;
  s.totalaccuracy = 100 * s.totalshotshit / s.totalshotsfired;  // 0 / 0 with no shot fired
  s.money = std::numeric_limits<double>::infinity();
  s.rectangle.width = -std::numeric_limits<double>::infinity();
  const nlohmann::ordered_json j = stateToJson(s);
  // A NaN stored as a JSON number would print as null but still count as a number. is_null()
  // therefore needs stateToJson to store a real null, which also lets the parsed line equal `j`
  // below.
  EXPECT_TRUE(j["totalaccuracy"].is_null());
  EXPECT_TRUE(j["money"].is_null());
  EXPECT_TRUE(j["rectangle"]["width"].is_null());
  const std::string line = j.dump();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_NE(line.find(R"("totalaccuracy":null)"), std::string::npos);
  EXPECT_EQ(nlohmann::ordered_json::parse(line), j);
}

}  // namespace
}  // namespace v2
