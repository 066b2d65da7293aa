// The clips that missions name, checked on their built clips, and the
// mission builder's choices of checker and controls.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "missions/catalogue/catalogue.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/mission_builder.hpp"
#include "missions/mission_events.hpp"
#include "missions/mission_paths.hpp"
#include "missions/tutorial/tutorial_clip.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

using MissionPaths = MissionFixture;

TEST_F(MissionPaths, EveryNameOfEveryContractResolvesAtItsPlayFrame) {
  for (const MissionEntry& entry : missionCatalogue()) {
    SCOPED_TRACE("mission " + std::to_string(entry.record.index));
    start(entry.record.index);
    const std::vector<NamedClip> names = namedClips(entry);
    EXPECT_FALSE(names.empty());
    EXPECT_EQ(joined(unresolvedNames(mission(), names)), "");
  }
}

TEST_F(MissionPaths, EveryNameOfThePracticeRangeResolvesInItsLastStep) {
  boot();
  root->gotoAndStop(scenes::kTutorialFrame);
  // Its targets come one step at a time: all of them stand in the last.
  mission().gotoAndStop(tutorial::tutorialMission().playLast);
  EXPECT_EQ(joined(unresolvedNames(mission(), namedClips(tutorial::tutorialMission()))), "");
}

TEST(MissionPathsCollected, ClipEventsOfAScenesPersonsAndCarriersAreNamed) {
  struct Case {
    int index;
    NamedClip expected;
  };
  const Case cases[] = {
      {0, {"holder", "", 2}},                // the cleaner's panic moves the platform on
      {2, {"T1.backpack", "", 0}},           // the diver's death body hides his pack
      {2, {"T2", "reactShot", 0}},           // the friend's shot body holds him
      {4, {"holder.T1", "walk_faster", 0}},  // the carrier hurries the hunter
      {9, {"T3.s.maskMC", "", 2}},           // the receiver's last frame pulls off his mask
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.index) + " " + c.expected.path);
    const MissionEntry* entry = findMission(c.index);
    ASSERT_NE(entry, nullptr);
    bool found = false;
    for (const NamedClip& n : entry->eventPaths) {
      found = found || (n.path == c.expected.path && n.label == c.expected.label &&
                        n.frame == c.expected.frame);
    }
    EXPECT_TRUE(found);
  }
}

// A small mission of one person and a carrier, for names that go wrong. Its
// timeline is a bare run of frames up to the play frame, so that it can be
// shown on a root of its own.
class MisnamedMission : public MissionFixture {
 protected:
  static MissionDefinition definition() {
    MissionDefinition d;
    d.record.index = 7;
    d.record.title = "TEST";
    d.record.zones = {{"T1.s.h", 1}};
    d.record.elseScenario = 2;
    d.scene = [](ClipBuilder& b) {
      b.place("T1", standardPerson("p", casualLook(1), Pose::Idle, Pose::Flinch), 1,
              mission_frames::kPlay, 200, 200)
          .place("holder",
                 ClipBuilder("holder").frames(5).script(5, ev::hold("T1", "rect")).build(), 1,
                 mission_frames::kPlay);
    };
    d.ownTimeline = [](ClipBuilder& b) { b.frames(mission_frames::kPlay); };
    return d;
  }
  // Shows the built clip as the mission clip, on its play frame.
  Clip& show(const MissionEntry& entry) {
    auto rootDef = ClipBuilder("root").place("mission_holder", entry.clip, 1, 1).build();
    testRoot = std::make_shared<GameRoot>(rootDef, &stage);
    stage.setRoot(testRoot);
    Clip& m = *testRoot->missionHolder();
    m.gotoAndStop(mission_frames::kPlay);
    return m;
  }
  std::shared_ptr<GameRoot> testRoot;
};

TEST_F(MisnamedMission, TheCheckNamesEachMisspeltPathLabelAndFrame) {
  MissionDefinition d = definition();
  d.record.scenarios[1] = {fx::play("T1", "death"), fx::show("b1")};
  d.record.scenarios[2] = {fx::play("T1", "reacts"), fx::playFrom("T1", 9)};
  const MissionEntry entry = buildMission(d);
  Clip& m = show(entry);
  EXPECT_EQ(joined(unresolvedNames(m, namedClips(entry))),
            "\"b1\", \"T1\" has no label \"reacts\", \"T1\" has no frame 9, "
            "\"T1\" has no label \"rect\"");
}

TEST_F(MisnamedMission, ARecordPathThatNamesNothingFailsLoudlyWhenUsed) {
  MissionDefinition d = definition();
  d.record.scenarios[2] = {fx::show("b2"), fx::fail(FailReason::Missed)};
  const MissionEntry entry = buildMission(d);
  show(entry);
  GameRoot& g = *testRoot;
#ifndef NDEBUG
  try {
    mission_engine::apply(g, entry.record.scenarios.at(2), &entry.record);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("mission 7 \"TEST\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"b2\""), std::string::npos) << message;
  }
  EXPECT_FALSE(g.state.mfail);
#else
  // Without assertions the misnamed effect does nothing and the rest runs.
  mission_engine::apply(g, entry.record.scenarios.at(2), &entry.record);
  EXPECT_TRUE(g.state.mfail);
#endif
}

TEST_F(MisnamedMission, AScenarioLandingAfterTheClipMovedOnFindsItsPersonsGoneQuietly) {
  // A delayed scenario that fires once the clip has left the frames where its
  // persons stand (a second miss landing on "fail") is not a misspelt path.
  MissionDefinition d = definition();
  d.ownTimeline = [](ClipBuilder& b) { b.frames(mission_frames::kPlay + 1); };
  d.record.scenarios[2] = {fx::play("T1", "death"), fx::fail(FailReason::Missed)};
  const MissionEntry entry = buildMission(d);
  Clip& m = show(entry);
  m.gotoAndStop(mission_frames::kPlay + 1);
  GameRoot& g = *testRoot;
  EXPECT_NO_THROW(mission_engine::apply(g, entry.record.scenarios.at(2), &entry.record));
  EXPECT_TRUE(g.state.mfail);
}

TEST_F(MisnamedMission, TheBuilderPlacesTheCheckerAndControlsItIsAskedFor) {
  struct Case {
    Controls controls;
    CheckerKind checker;
    bool scope;
    const char* checkerSymbol;
  };
  const Case cases[] = {
      {Controls::Scope, CheckerKind::Single, true, "m_checker"},
      {Controls::None, CheckerKind::Single, false, "m_checker"},
      {Controls::None, CheckerKind::Staged, false, "m_checker_staged"},
  };
  for (const Case& c : cases) {
    MissionDefinition d = definition();
    d.controls = c.controls;
    d.checker = c.checker;
    const MissionEntry entry = buildMission(d);
    Clip& m = show(entry);
    SCOPED_TRACE(c.checkerSymbol);
    EXPECT_EQ(m.child("aim_holder") != nullptr, c.scope);
    EXPECT_EQ(m.child("firebtn") != nullptr, c.scope);
    ASSERT_NE(m.child("m_checker"), nullptr);
    EXPECT_EQ(m.child("m_checker")->def().symbol, c.checkerSymbol);
    // Without controls there is no circle to name.
    EXPECT_EQ(namedClips(entry).front().path == kScopeCircle, c.scope);
  }
}

}  // namespace
}  // namespace v2::testing
