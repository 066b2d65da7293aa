/*
 * Checks the hundred mail texts and the computer that shows them. The first tests load, measure
 * and parse the pages, and MailFolder spoils a temporary copy of the mail folder to see that the
 * loader stops and names the faulty page. The Computer tests build a small root, let the computer
 * boot to its inbox, then tap rows and buttons and step the stage tick by tick. What a tap opens
 * follows from one sum: slot s of step n shows page 4 * n + s. Progress is set on the root before
 * the boot, and saves are read back from the in-memory store.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "content/computer_art.hpp"
#include "content/text_content.hpp"
#include "game/game_root.hpp"
#include "hub/computer_mail.hpp"
#include "hub/mail_pages.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/memory_store.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"
#include "state/save_load.hpp"

namespace v2::testing {
namespace {

namespace fs = std::filesystem;
namespace W = mail_window;

// MailFolder copies from this folder and writes only to its copy, so the game's own mails stay as
// they are.
std::string mailDir() {
  return contentDir() + "/mails";
}

// The contracts as the catalogue gives them: step, title, pay.
struct Contract {
  int step;
  const char* title;
  int pay;
};
// Step 17 pays 0, so a pay of zero must load as a valid offer and not count as a missing field.
const Contract kContracts[] = {
    {0, "CLEANING THE CLEANER", 800},  {1, "CERBERUS THE GUARDIAN", 950},
    {2, "CLIFFDIVING", 1250},          {3, "ADMIRING THE VIEW", 1400},
    {4, "HUNTING THE HUNTER", 1550},   {5, "WAITING FOR THE BUZZ", 1820},
    {6, "PARTY POOPER", 2120},         {7, "PAINT IT RED", 2450},
    {8, "BURYING THE BURIED", 3000},   {9, "COLD PEOPLE", 3540},
    {10, "ROCK AND ROLL", 4000},       {11, "SLUMDOG MADNESS", 4350},
    {12, "SUNSHINE MIND", 4650},       {13, "GAME STORE LORE", 4890},
    {14, "PASS THE GAS", 5200},        {15, "OPTIMISTIC MECHANIC", 5350},
    {16, "HEARTATTACK GRILL", 5500},   {17, "INTERROGATION BY HEART", 0},
    {18, "VALET BALLET", 5750},        {19, "CLOSE COMBAT", 5950},
    {20, "ROLLING HIGH ROLLER", 6500}, {21, "OFFICE HOURS", 7000},
    {22, "THE BRIEFCASE CASE", 7300},  {23, "CUTTING OUT", 7600},
    {24, "DEAD SHIPMENT", 7800},
};

// --- The mail texts ----------------------------------------------------------

TEST(MailPages, AllHundredPagesLoadWithOffersAndSpamWhereTheyBelong) {
  // Reads the folder afresh; mailPages(), the game's own copy, is compared with it at the end.
  const std::vector<MailPage> pages = loadMailPagesFrom(mailDir());
  ASSERT_EQ(pages.size(), 100u);
  for (int p = 1; p <= 100; ++p) {
    // Page numbers start at 1 and the vector at 0, so page 91 is pages[90].
    const MailPage& m = pages[static_cast<size_t>(p - 1)];
    SCOPED_TRACE(p);
    EXPECT_EQ(m.page, p);
    EXPECT_FALSE(m.subject.empty());
    EXPECT_FALSE(m.body.empty());
    // Page 2 is slot 2 of step 0; the others are slot 3 of their steps, such as 67 = 4 * 16 + 3.
    // None falls on slot 1, so no page has to be both spam and offer.
    const bool spam = p == 2 || p == 7 || p == 19 || p == 31 || p == 47 || p == 67 || p == 91;
    EXPECT_EQ(m.kind == MailKind::Spam, spam);
    EXPECT_EQ(m.kind == MailKind::Offer, (p - 1) % 4 == 0);
  }
  for (const Contract& k : kContracts) {
    // The offer is the first page of its step: step 24 gives index 96, which is page 97.
    const MailPage& offer = pages[static_cast<size_t>(4 * k.step)];
    SCOPED_TRACE(k.title);
    EXPECT_EQ(offer.page, 4 * k.step + 1);
    EXPECT_EQ(senderName(offer.sender), "H.");
    EXPECT_EQ(offer.contract, k.title);
    EXPECT_EQ(offer.pay, k.pay);
    EXPECT_FALSE(offer.target.empty());
  }
  EXPECT_NE(pages[0].target.find("window cleaner"), std::string::npos);
  EXPECT_NE(pages[0].target.find("Meridian Tower"), std::string::npos);
  // The game's own copy is the same set.
  EXPECT_EQ(mailPage(91).subject, pages[90].subject);
}

TEST(MailPages, EveryPageFitsItsReadingPane) {
  CairoFrame frame(960, 640);
  SurfaceCache cache;
  // The canvas draws on the frame's context and uses the cache, so both are declared first and
  // outlive it.
  CairoCanvas canvas(frame.context(), cache);
  for (const MailPage& m : mailPages()) {
    MailView v;
    // Only the body, the offer flag and the target are filled in. An offer has to fit its target
    // lines as well as its body.
    v.body = m.body;
    v.offer = m.kind == MailKind::Offer;
    v.target = m.target;
    const MailFit fit = measureMailPage(canvas, v);
    EXPECT_TRUE(fit.fits()) << "page " << m.page << ": body ends at " << fit.bodyLastBaseline
                            << " of " << fit.bodyLimit << ", target lines " << fit.targetLines;
  }
}

TEST(MailPages, ParserNamesTheSourceLineAndPageOfAFault) {
  const std::string good =
      "=== page 3\nkind: news\nfrom: Courier <c@pv>\nsubject: Hello\n---\nA body.\n";
  const auto ok = parseMailPages(good, "t.txt");
  ASSERT_EQ(ok.size(), 1u);
  EXPECT_EQ(ok[0].body, "A body.");

  struct Case {
    const char* name;
    std::string text;
    std::string expected;  // part of the message, after "t.txt:"
  };
  // Three header lines without a kind, so that each case adds its own fourth line or leaves it
  // out.
  const std::string head = "=== page 3\nfrom: X <x@pv>\nsubject: S\n";
  const Case cases[] = {
      {"unknown kind", head + "kind: memo\n---\nBody\n", "1: mail page 3: unknown kind 'memo'"},
      {"no kind", head + "---\nBody\n", "mail page 3: no 'kind' field"},
      {"no separator", head + "kind: news\nBody\n", "5: mail page 3: expected 'key: value'"},
      {"header runs out", head + "kind: news\n", "1: mail page 3: no '---' line"},
      {"empty body", head + "kind: news\n---\n\n", "mail page 3: the body is empty"},
      {"offer without pay",
       "=== page 5\nkind: offer\nfrom: H.\nsubject: S\ncontract: C\ntarget: T\n---\nB\n",
       "mail page 5: no 'pay' field"},
      {"pay not a number",
       "=== page 5\nkind: offer\nfrom: H.\nsubject: S\ncontract: C\ntarget: T\npay: 8O0\n---\nB\n",
       "mail page 5: pay '8O0'"},
      {"contract on a news mail", head + "kind: news\ncontract: C\n---\nB\n",
       "mail page 3: only offers carry 'contract'"},
      {"field twice", head + "kind: news\nsubject: T\n---\nB\n", "mail page 3: field 'subject'"},
      {"unknown field", head + "kind: news\ncolour: red\n---\nB\n", "unknown field 'colour'"},
      {"page out of range", "=== page 101\nkind: news\n---\nB\n", "mail page 101: page number"},
      {"malformed page line", "=== pgae 3\nkind: news\n---\nB\n", "1: malformed record line"},
      {"text before a record", "hello\n" + good, "1: text outside a mail record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      parseMailPages(c.text, "t.txt");
      // Reached only if the parser accepted the text. It records the failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      const std::string msg = e.what();
      // With a start of 0, rfind can match only at the very beginning, so this demands that the
      // message opens with the source name.
      EXPECT_EQ(msg.rfind("t.txt:", 0), 0u) << msg;
      EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
    }
  }
}

// A copy of the game's mail folder that a case may spoil.
class MailFolder : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  // A new copy of the game's mails.
  void fresh() {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() /
          ("varnley2_mail_test_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The old copy must go first: copy_file throws if the target exists, and a file added or
    // changed by an earlier case would otherwise linger.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(mailDir())) {
      fs::copy_file(entry.path(), dir / entry.path().filename());
    }
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string read(const std::string& file) {
    // A file that can't be opened reads as an empty string; edit() then fails because it doesn't
    // find its text.
    std::ifstream in(dir / file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const std::string& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader reads it.
    std::ofstream(dir / file) << text;
  }
  // Replaces the first `from` in `file` by `to`.
  void edit(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = read(file);
    const auto at = text.find(from);
    // A failed assertion leaves only edit(), not the test. The case then loads an unspoiled folder
    // and also reports "no error".
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    write(file, text);
  }

  fs::path dir;
};

TEST_F(MailFolder, AFaultyPageStopsTheLoadAndIsNamed) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    std::string expected;
  };
  // File step_NN.txt holds pages 4 * NN + 1 to 4 * NN + 4. So step_05 lacks pages 21 to 24 when
  // removed, and page 43 = 4 * 10 + 3 belongs in step_10. The lambdas only run in the loop below,
  // each on a fresh copy.
  const std::vector<Case> cases = {
      {"a missing page",
       [&] {
         std::string t = read("step_09.txt");
         // Cuts from the header of page 39 up to that of page 40, so the neighbouring pages stay
         // whole.
         t = t.substr(0, t.find("=== page 39")) + t.substr(t.find("=== page 40"));
         write("step_09.txt", t);
       },
       "mail page 39: is missing"},
      {"a missing file", [&] { fs::remove(dir / "step_05.txt"); },
       "mail pages 21 to 24 are missing"},
      {"a page in the wrong file", [&] { edit("step_09.txt", "=== page 39", "=== page 43"); },
       "mail page 43 belongs in step_10.txt"},
      {"a page twice", [&] { edit("step_09.txt", "=== page 40", "=== page 39"); }, "mail page 39"},
      {"spam that isn't", [&] { edit("step_01.txt", "kind: spam", "kind: news"); },
       "mail page 7: must be spam"},
      {"spam on a wrong page", [&] { edit("step_01.txt", "kind: news", "kind: spam"); },
       "mail page 8: is spam"},
      {"an offer from someone else", [&] { edit("step_03.txt", "from: H. <", "from: Harlow <"); },
       "mail page 13: a contract offer comes from 'H.'"},
      {"a malformed pay", [&] { edit("step_04.txt", "pay: 1550", "pay: lots"); },
       "mail page 17: pay 'lots'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the previous case, so that each load meets exactly one fault.
    fresh();
    c.spoil();
    try {
      loadMailPagesFrom(dir.string());
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  // An unspoiled copy must load, which shows that the errors above came from the faults and not
  // from the copying.
  fresh();
  EXPECT_EQ(loadMailPagesFrom(dir.string()).size(), 100u);
}

// --- The computer --------------------------------------------------------------

// A root holding a stand-in apartment: frame 1 "computer" shows the computer
// clip, frame 2 is "weapon_select".
class Computer : public ::testing::Test {
 protected:
  Computer() : random({0.5}), stage(Services{&audio, &store, &system, &random}), driver(stage) {}

  // A fresh root with the computer of progress step `step`, booted to its inbox.
  void open(int step, bool boot = true) {
    // Both frames stop, so ticks don't move the apartment on by themselves. The computer is placed
    // on frame 1 only and so disappears when the apartment goes to frame 2.
    auto apartment = ClipBuilder("appartment")
                         .frames(2)
                         .label("computer", 1)
                         .label("weapon_select", 2)
                         .script(1, [](Clip& c) { c.stop(); })
                         .script(2, [](Clip& c) { c.stop(); })
                         .place("computer", computerClipDef(), 1, 1)
                         .build();
    auto def = ClipBuilder("root").place("appartment", apartment, 1, 1).build();
    root = std::make_shared<GameRoot>(def, &stage);
    root->state.missionsPlayed = step;
    // Kept in step with missionsPlayed by hand: it is the number of pages before this step, so
    // step 3 gives 12 and slot 1 opens page 13.
    root->state.missionsPlayedMAILNUMBER = 4 * step;
    root->createSounds();
    stage.setRoot(root);
    // The clip starts on frame 1, so kBootLast ticks take it one frame past the boot, onto the
    // inbox.
    if (boot) stage.runTicks(computer_frames::kBootLast);
  }

  Clip& apartment() { return *root->child("appartment"); }
  // Null once the apartment has left frame 1. The three accessors below dereference without a
  // check, so they may be used only after the boot and while the computer is on stage.
  Clip* computer() { return apartment().child("computer"); }
  Clip& inbox() { return *computer()->child("mail_holder"); }
  Clip& window() { return *inbox().child("mail_txts"); }
  Clip& content() { return *window().child("mail_content"); }

  void tap(Clip& c) {
    Point p;
    // A failure here ends only the helper; the test goes on without the tap.
    ASSERT_TRUE(driver.centreOf(c, p)) << c.name();
    driver.tap(p);
  }
  void tapSlot(int slot) { tap(*inbox().child("btn" + std::to_string(slot))); }
  void tapButton(const std::string& name) {
    // Buttons belong to single pages, so the lookup succeeds only if the content stands on a page
    // that carries this one.
    Clip* b = content().child(name);
    ASSERT_NE(b, nullptr) << name << " on page " << content().currentFrame();
    tap(*b);
  }
  // Runs ticks until the window stands on `frame`, at most `limit`.
  int runWindowTo(int frame, int limit = 60) {
    // Returns the ticks used. Giving up also returns normally, with n equal to the limit, so
    // callers check the frame or the count themselves.
    int n = 0;
    while (window().currentFrame() != frame && n < limit) {
      stage.tick();
      ++n;
    }
    return n;
  }
  const StoreValue* stored(const std::string& key) {
    const auto it = store.stores.find(SaveLoad::NAME);
    // Null if nothing has been saved or the save lacks the key. The pointer looks into the store,
    // so it must not be kept across a later save or clear.
    return it == store.stores.end() ? nullptr : it->second.find(key);
  }

  // The stage holds the addresses of these services, so they are declared before it: they are
  // built earlier and destroyed later.
  MemoryStore store;
  RecordingAudio audio;
  HeadlessSystem system;
  FixedRandom random;
  Stage stage;
  Driver driver;
  std::shared_ptr<GameRoot> root;
};

TEST_F(Computer, BootsForTwentyFiveFramesThenStopsOnTheInboxOfTheStep) {
  for (int step : {0, 1, 16, 24}) {
    SCOPED_TRACE(step);
    open(step, false);
    for (int f = 1; f <= computer_frames::kBootLast; ++f) {
      ASSERT_EQ(computer()->currentFrame(), f);
      EXPECT_EQ(computer()->child("mail_holder"), nullptr);
      stage.tick();
    }
    EXPECT_EQ(computer()->currentFrame(), computer_frames::kInbox);
    EXPECT_FALSE(computer()->isPlaying());
    EXPECT_EQ(inbox().currentFrame(), step + 1);
    EXPECT_FALSE(inbox().isPlaying());
    EXPECT_FALSE(window().visible);
    EXPECT_EQ(window().currentFrame(), W::kIdle);
    // Further ticks must change nothing: the computer and the inbox really rest there.
    stage.runTicks(10);
    EXPECT_EQ(computer()->currentFrame(), computer_frames::kInbox);
    EXPECT_EQ(inbox().currentFrame(), step + 1);
  }
}

TEST_F(Computer, EachSlotOpensItsPageOfTheStep) {
  struct Case {
    int step;
    int slot;
    int page;
  };
  const Case cases[] = {{0, 1, 1}, {0, 2, 2}, {0, 4, 4},   {1, 1, 5},   {1, 2, 6},
                        {1, 3, 7}, {1, 4, 8}, {16, 1, 65}, {16, 3, 67}, {24, 4, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step << " slot " << c.slot);
    open(c.step);
    tapSlot(c.slot);
    EXPECT_EQ(content().currentFrame(), c.page);
    EXPECT_FALSE(content().isPlaying());
    EXPECT_TRUE(window().visible);
    EXPECT_TRUE(window().isPlaying());
    // The tap itself lets the stage run on, so the exact frame isn't checked, only that the window
    // is still opening.
    EXPECT_LT(window().currentFrame(), W::kReading);
    runWindowTo(W::kReading);
    stage.runTicks(5);
    EXPECT_EQ(window().currentFrame(), W::kReading);
    EXPECT_FALSE(window().isPlaying());
    EXPECT_EQ(content().currentFrame(), c.page);
  }
}

TEST_F(Computer, OffersCarryAcceptAndNotNowTheOtherPagesBack) {
  open(0);
  for (int page = 1; page <= kMailPageCount; ++page) {
    SCOPED_TRACE(page);
    // Sets the page directly, without opening the window, because the buttons depend on the
    // content's frame alone.
    content().gotoAndStop(page);
    const bool offer = (page - 1) % 4 == 0;
    EXPECT_EQ(content().child("accept_btn") != nullptr, offer);
    EXPECT_EQ(content().child("notnow_btn") != nullptr, offer);
    EXPECT_EQ(content().child("backmail_btn") != nullptr, !offer);
  }
}

TEST_F(Computer, ExactlyTheSpamPagesMarkTheGameAndSaveWhenSelected) {
  open(0);
  for (int step = 0; step < kMailSteps; ++step) {
    // Only the page offset moves; the computer isn't rebuilt for each step, as the handlers are
    // called directly.
    root->state.missionsPlayedMAILNUMBER = 4 * step;
    for (int slot = 1; slot <= 4; ++slot) {
      const int page = 4 * step + slot;
      SCOPED_TRACE(page);
      root->state.readspam = false;
      store.stores.clear();
      // Clearing the stores doesn't reset the write counter, so the saves of one selection are
      // counted as a difference.
      const int writes = store.writes;
      const std::function<void(Clip&)> handlers[] = {goMissionMail, goFollowUp, goMail3, goMail4};
      handlers[slot - 1](*computer());
      EXPECT_EQ(content().currentFrame(), page);
      EXPECT_EQ(root->state.readspam, isSpamPage(page));
      EXPECT_EQ(store.writes - writes, isSpamPage(page) ? 1 : 0);
      if (isSpamPage(page)) {
        const StoreValue* v = stored("readspam");
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(std::get<bool>(*v), true);
      }
    }
  }
}

TEST_F(Computer, OpeningSpamSavesBeforeTheWindowHasOpened) {
  open(0);
  ASSERT_FALSE(root->state.readspam);
  tapSlot(2);
  EXPECT_TRUE(root->state.readspam);
  ASSERT_NE(stored("readspam"), nullptr);
  EXPECT_EQ(std::get<bool>(*stored("readspam")), true);
  EXPECT_LT(window().currentFrame(), W::kReading);
  EXPECT_TRUE(window().isPlaying());
}

TEST_F(Computer, AnotherSlotWhileReadingReselectsAndReplaysFromFrameTwo) {
  open(1);
  tapSlot(1);
  runWindowTo(W::kReading);
  ASSERT_FALSE(window().isPlaying());
  goMail3(*computer());
  // The handler was called without a tap, so no tick has passed and the first opening frame can be
  // checked exactly.
  EXPECT_EQ(window().currentFrame(), W::kOpenFirst);
  EXPECT_TRUE(window().isPlaying());
  EXPECT_EQ(content().currentFrame(), 7);
  EXPECT_TRUE(root->state.readspam);
  // One tick moves the window one frame, so the replay takes exactly the distance between the two
  // frames.
  EXPECT_EQ(runWindowTo(W::kReading), W::kReading - W::kOpenFirst);
  // Tapping the row does the same.
  tapSlot(4);
  EXPECT_EQ(content().currentFrame(), 8);
  EXPECT_TRUE(window().isPlaying());
  EXPECT_LT(window().currentFrame(), W::kReading);
  // As does a slot pressed in the middle of the opening.
  tapSlot(2);
  EXPECT_EQ(content().currentFrame(), 6);
  EXPECT_EQ(content().child("backmail_btn") != nullptr, true);
}

TEST_F(Computer, NotNowAndBackCloseAtFrameTwentyThreeToTheHiddenIdleFrame) {
  struct Case {
    int slot;
    const char* button;
  };
  for (const Case& c : {Case{1, "notnow_btn"}, Case{2, "backmail_btn"}, Case{4, "backmail_btn"}}) {
    SCOPED_TRACE(c.button);
    open(3);
    tapSlot(c.slot);
    runWindowTo(W::kReading);
    tapButton(c.button);
    EXPECT_TRUE(window().isPlaying());
    // A range, because the tap has already moved the window on from the first closing frame.
    EXPECT_GE(window().currentFrame(), W::kNotNow);
    EXPECT_LT(window().currentFrame(), W::kClosed);
    // Visible up to frame 22; the script of 23 hides it and returns to 1.
    while (window().currentFrame() >= W::kNotNow && window().currentFrame() < W::kClosed) {
      EXPECT_TRUE(window().visible);
      stage.tick();
    }
    EXPECT_EQ(window().currentFrame(), W::kIdle);
    EXPECT_FALSE(window().visible);
    EXPECT_FALSE(window().isPlaying());
    stage.runTicks(10);
    EXPECT_EQ(window().currentFrame(), W::kIdle);
    EXPECT_EQ(inbox().currentFrame(), 4);
    EXPECT_EQ(apartment().currentFrame(), 1);
    // The inbox still opens mails afterwards.
    tapSlot(3);
    EXPECT_TRUE(window().visible);
    EXPECT_EQ(content().currentFrame(), 15);
  }
}

TEST_F(Computer, AcceptPlaysToFrameFortyFiveAndSendsTheApartmentToWeaponSelect) {
  open(0);
  tapSlot(1);
  runWindowTo(W::kReading);
  tapButton("accept_btn");
  EXPECT_GE(window().currentFrame(), W::kAccept);
  EXPECT_TRUE(window().isPlaying());
  Clip* stamp = window().child("accept_stamp");
  EXPECT_NE(stamp, nullptr);
  // computer() is tested first: when the apartment changes frame the computer is gone, and
  // window() would dereference null.
  while (computer() && window().currentFrame() < W::kAccepted) {
    EXPECT_EQ(apartment().currentFrame(), 1);
    stage.tick();
  }
  EXPECT_EQ(apartment().currentFrame(), apartment().frameOf("weapon_select"));
  EXPECT_FALSE(apartment().isPlaying());
  // Leaving the computer view took the computer and its mail window with it.
  EXPECT_EQ(computer(), nullptr);
  // Nothing here advances progress.
  EXPECT_EQ(root->state.missionsPlayed, 0);
  EXPECT_EQ(root->state.missionsPlayedMAILNUMBER, 0);
}

TEST_F(Computer, ControlsAreWiredOnceHoweverOftenTheirFramesAreEntered) {
  open(2);
  // Re-entering inbox frames rewires the rows without doubling a handler.
  for (int f : {6, 3, 9, 3}) inbox().gotoAndStop(f);
  // Counts every sound played since the test began, so the expected totals run on: 1, 2, 3. A
  // handler wired twice would add two for one tap.
  auto plays = [&] {
    int n = 0;
    for (const AudioCall& c : audio.calls()) n += c.kind == AudioCall::Kind::Play;
    return n;
  };
  tapSlot(1);
  EXPECT_EQ(plays(), 1);
  EXPECT_EQ(content().currentFrame(), 9);
  runWindowTo(W::kReading);
  tapButton("notnow_btn");
  EXPECT_EQ(plays(), 2);
  runWindowTo(W::kIdle);
  tapSlot(1);
  EXPECT_EQ(plays(), 3);
  // One past the first opening frame, from the tick that the tap itself takes.
  EXPECT_EQ(window().currentFrame(), W::kOpenFirst + 1);
}

}  // namespace
}  // namespace v2::testing
