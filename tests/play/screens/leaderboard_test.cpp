/*
 * Checks the leaderboard popup from the backend's answer to the drawn row, against two kinds of
 * backend. LeaderboardTest uses a scripted HTTP server, so an answer has to be set with ServeRows
 * or On before OpenBoard or Reopen fetches it. LocalBackendLeaderboardTest starts the local
 * backend on a scratch directory instead and lets it rank stored players. The offline tests point
 * the game at an address where nothing answers. Results are read from the live nodes: Rows finds
 * the rows in use, Read their texts, and paths under LeaderBoardPop/Me the player's own line.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "backend/tavoro.h"
#include "game/board/player/score_ctr.h"
#include "local-backend/server.h"
#include "local-backend/store.h"
#include "platform/core/random.h"
#include "platform/media/texture.h"
#include "platform/plugins/social_sign_in_stand_in.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/screens/screens_test.h"
#include "playtest/driver.h"
#include "support/http_server.h"

namespace plinkora::game {
namespace {

using testing::IsEmpty;

constexpr const char* kRankPath = "/account/appDataLeaderboard";
// The id that the bind answer gives the player. A served row with this accountId is the player's
// own.
constexpr const char* kAccount = "7";

// The game against a backend that answers what each test serves.
class LeaderboardTest : public ScreensTest {
 protected:
  void Begin(const std::string& backendUrl) {
    Launch(DumpJson({{"backend", {{"url", backendUrl}}}}));
  }
  void BeginWithAccount() {
    server_.Serve("/thirdPartyUser/bind",
                  DumpJson({{"isSuccessful", true}, {"data", {{"accountId", kAccount}}}}));
    Begin(server_.Url());
    // The account comes with an answer, so frames run until it is there. Without it no row could
    // be matched to the player.
    StepUntil([] { return backend::Tavoro::Application().AccountId() == kAccount; });
  }
  void ServeRows(const Json& data) {
    server_.Serve(kRankPath, DumpJson({{"isSuccessful", true}, {"data", data}}));
  }
  void OpenBoard() {
    Press("MainPop/TopBar/RankBtn");
    // Leaves time for the request to be answered and the rows to be filled.
    Wait(1);
  }
  void Reopen() {
    Press("LeaderBoardPop/Close");
    OpenBoard();
  }

  static Node& Content() {
    return *playtest::FindNode("LeaderBoardPop/Scroll View/Viewport/Content");
  }
  // Rows that an earlier, longer answer needed stay in the tree switched off, so only active
  // children count. They come in rank order, with first place at index 0.
  static std::vector<Node*> Rows() {
    std::vector<Node*> shown;
    for (int i = 0; i < Content().childCount(); ++i) {
      if (Content().Child(i).activeSelf()) shown.push_back(&Content().Child(i));
    }
    return shown;
  }
  // A text that is switched off reads as "(hidden)", which keeps it apart from one that is shown
  // but empty, such as the score of a row with an unusable value.
  static std::string Read(const Node& row, const char* child) {
    const Text& text = row.At<Text>(child);
    return text.node().activeSelf() ? text.VisibleText() : "(hidden)";
  }
  // The at() throws when fewer rows are shown, so a missing row fails the test instead of reading
  // past the end.
  static const Image& AvatarOf(int row) { return Rows().at(row)->At<Image>("IconMask/Icon"); }

  test::HttpServer server_;
};

// An odd row still takes its place, so the ranks after it do not shift. "12x", an object and a
// twenty-digit number too big for 64 bits each leave the score blank. Keys match in other upper
// and lower case, and a missing, empty or non-text name becomes Guest. "Twelve chars" has 12
// characters and is cut to 11 plus dots, while the 11 of "Eleven char" fit. Tags in a name are
// shown as they were sent.
TEST_F(LeaderboardTest, RowsShowRanksBadgesNamesAndScoresWhateverOtherPlayersSent) {
  BeginWithAccount();
  ScoreCtr::Instance().MaxScore = 4321;
  ServeRows(Json::parse(R"([
    {"accountId": "1", "userName": "<b>Bo</b>", "value": "12x"},
    {"AccountID": "2", "USERNAME": "", "Value": 1234567},
    5,
    {"accountId": {"x": 1}, "userName": ["a"], "value": {"big": true}},
    {"accountId": "3", "userName": "Twelve chars", "value": "99999999999999999999"},
    {"accountId": "", "userName": "Eleven char", "value": "-7"}])"));
  OpenBoard();

  const std::vector<Node*> rows = Rows();
  ASSERT_EQ(rows.size(), 6u);
  const struct {
    const char* rank;
    const char* name;
    const char* score;
  } kShown[] = {{"(hidden)", "<b>Bo</b>", ""}, {"(hidden)", "Guest", "1,234,567"},
                {"(hidden)", "Guest", ""},     {"4", "Guest", ""},
                {"5", "Twelve char...", ""},   {"6", "Eleven char", "-7"}};
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Read(*rows[r], "RankValue"), kShown[r].rank);
    EXPECT_EQ(Read(*rows[r], "Name"), kShown[r].name);
    EXPECT_EQ(Read(*rows[r], "Score"), kShown[r].score);
    const Node& badge = rows[r]->At("Rank");
    // The first three places show a badge, rank_1 to rank_3, in place of the number; from the
    // fourth on it is the other way round.
    EXPECT_EQ(badge.activeSelf(), r < 3);
    if (r < 3) {
      EXPECT_EQ(badge.Get<Image>().sprite()->name(), "Objects/rank_" + std::to_string(r + 1));
    }
  }
  // No row carries account 7, so the place reads 500+ and the score falls back to the local best
  // of 4321.
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Rank/Value"), "500+");
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Score"), "4,321");
  EXPECT_FALSE(Shown("LeaderBoardPop/Loading"));
  EXPECT_EQ(EventCount("show_leaderboard"), 1);

  // A shorter answer hides the rows it no longer needs; the own row takes the local name.
  ServeRows(Json::array(
      {Json{{"accountId", kAccount}, {"userName", "as the server knows me"}, {"value", 50}},
       Json{{"accountId", "9"}}}));
  Reopen();
  ASSERT_EQ(Rows().size(), 2u);
  // Six children remain for two rows: the spare ones are hidden, not destroyed.
  EXPECT_EQ(Content().childCount(), 6);
  EXPECT_EQ(Read(*Rows()[0], "Name"), "Guest");
  EXPECT_EQ(Read(*Rows()[1], "Score"), "");
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Rank/Value"), "1");
  // Once the answer lists the player, its 50 is shown and not the local best of 4321.
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Score"), "50");
}

TEST_F(LeaderboardTest, AnAnswerWithoutRowsShowsNoneAndKeepsTheOwnPlace) {
  BeginWithAccount();
  ServeRows(Json::array({Json{{"accountId", kAccount}, {"value", 10}}}));
  OpenBoard();
  ASSERT_EQ(TextOf("LeaderBoardPop/Me/Rank/Value"), "1");
  // Set after the first answer and different from its 10, so that a fall back to the local best
  // would show up as 4,321 below.
  ScoreCtr::Instance().MaxScore = 4321;

  // The first body is well formed and claims success, so its status 500 alone has to mark it as a
  // failure.
  const struct {
    const char* what;
    test::Reply reply;
  } kBroken[] = {
      {"a server error", {.status = 500, .body = R"({"isSuccessful":true,"data":[]})"}},
      {"no data", {.body = R"({"isSuccessful":true,"data":null})"}},
      {"data of another shape", {.body = R"({"isSuccessful":true,"data":{"rows":[]}})"}},
      {"no JSON at all", {.body = "<html>"}},
      {"a dropped connection", {.fault = test::Reply::Fault::Reset}},
  };
  for (const auto& [what, reply] : kBroken) {
    SCOPED_TRACE(what);
    // On takes a whole reply with its status or fault, where Serve is given just a body.
    server_.On(kRankPath, reply);
    Reopen();
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_TRUE(Shown("LeaderBoardPop/Offline"));
    EXPECT_FALSE(Shown("LeaderBoardPop/Loading"));
    EXPECT_EQ(TextOf("LeaderBoardPop/Me/Rank/Value"), "1");
    EXPECT_EQ(TextOf("LeaderBoardPop/Me/Score"), "10");
  }
}

TEST_F(LeaderboardTest, AvatarsComeOnlyFromTheWebAndOnlyAsPictures) {
  server_.Serve("/face.png", Texture(4, 3).EncodePng());
  server_.Serve("/junk.png", "no picture at all");
  BeginWithAccount();
  ServeRows(Json::array({Json{{"headImageUrl", server_.Url("/face.png")}},
                         Json{{"headImageUrl", "file:///etc/passwd"}},
                         Json{{"headImageUrl", server_.Url("/missing.png")}}}));
  OpenBoard();
  const SpriteRef face = AvatarOf(0).sprite();
  ASSERT_TRUE(face && face->texture());
  // The width of 4 identifies the served 4 by 3 picture, which a sprite and a texture alone would
  // not.
  EXPECT_EQ(face->texture()->width(), 4);
  for (const int row : {1, 2}) EXPECT_EQ(AvatarOf(row).sprite()->name(), "Objects/defaultIcon");

  // What does not decode leaves the face; a row without a picture gets the default one.
  ServeRows(Json::array({Json{{"headImageUrl", server_.Url("/junk.png")}}, Json::object()}));
  // Row 0 is the same node as before and still holds the face, so this also checks that a reused
  // row without a picture address, like row 1, is not left with an old one.
  Reopen();
  EXPECT_EQ(AvatarOf(0).sprite(), face);
  EXPECT_EQ(AvatarOf(1).sprite()->name(), "Objects/defaultIcon");
  // The junk was fetched once, so it was refused for its content and not for its address.
  EXPECT_EQ(server_.Requests("/junk.png").size(), 1u);
  EXPECT_TRUE(Logged("file:///etc/passwd----request error：not a web address"));
  EXPECT_TRUE(Logged("/junk.png----request error：not a picture"));
}

// A picture cut short or scrambled, at seeded places: whatever does not decode leaves the face
// that was shown. PLINKORA_SOAK_AVATARS gives the long form its number of pictures.
TEST_F(LeaderboardTest, ADamagedAvatarLeavesThePreviousPicture) {
  Texture picture(16, 16);
  for (int x = 0; x < 16; ++x) picture.SetPixel(x, x, Color{1.f, 0.5f, 0.f, 1.f});
  const std::string png = picture.EncodePng();
  server_.Serve("/face.png", png);
  BeginWithAccount();
  ServeRows(Json::array({Json{{"headImageUrl", server_.Url("/face.png")}}}));
  OpenBoard();
  SpriteRef previous = AvatarOf(0).sprite();
  ASSERT_TRUE(previous && previous->texture());

  const char* longForm = std::getenv("PLINKORA_SOAK_AVATARS");
  // Unset, zero, negative or non-numeric text all give 6, since atoi returns 0 for text that does
  // not start with a number.
  const int pictures = longForm != nullptr && std::atoi(longForm) > 0 ? std::atoi(longForm) : 6;
  // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
  Random random(61);
  int refused = 0;
  for (int index = 0; index < pictures; ++index) {
    std::string damaged = png;
    if (index % 2 == 0) {
      damaged.resize(static_cast<size_t>(random.Range(0, static_cast<int>(png.size()))));
    } else {
      // Starts at byte 8 or later, which leaves the eight-byte PNG signature whole, so the damage
      // reaches the decoder's later checks. From there single bytes are overwritten at random
      // short steps.
      for (size_t at = static_cast<size_t>(random.Range(8, static_cast<int>(png.size())));
           at < damaged.size(); at += static_cast<size_t>(random.Range(1, 16)))
        damaged[at] = static_cast<char>(random.Range(0, 256));
    }
    // A path of its own for each picture ties the log line checked below to this picture and not
    // to an earlier one.
    const std::string path = fmt::format("/damaged{}.png", index);
    server_.Serve(path, damaged);
    ServeRows(Json::array({Json{{"headImageUrl", server_.Url(path)}}}));
    Reopen();
    const SpriteRef shown = AvatarOf(0).sprite();
    ASSERT_TRUE(shown && shown->texture()) << path;
    // The same sprite means that the picture was refused; a different one means that it decoded,
    // and it becomes the one that the next refusal must leave in place.
    if (shown != previous) {
      // A scramble that libpng does not notice is a picture like any other.
      previous = shown;
      continue;
    }
    ++refused;
    EXPECT_TRUE(Logged(path + "----request error：not a picture")) << path;
  }
  // If each damaged picture had decoded, the refusal path would never have run and the test would
  // have shown nothing.
  EXPECT_GT(refused, 0);
  std::printf("avatars: %d of %d refused\n", refused, pictures);
}

TEST_F(LeaderboardTest, OfflineTheSpinnerStopsAndRenamingStillWorks) {
  // Nothing is expected to listen on port 1 of this machine, so requests to the backend fail.
  Begin("http://127.0.0.1:1/");
  ScoreCtr::Instance().MaxScore = 12345;
  OpenBoard();
  Wait(6);
  EXPECT_FALSE(Shown("LeaderBoardPop/Loading"));
  EXPECT_TRUE(Shown("LeaderBoardPop/Offline"));
  EXPECT_TRUE(Shown("LeaderBoardPop/Me/Login"));
  // No place is known, but the best score is this device's own.
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Rank/Value"), "-");
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Score"), "12,345");

  Press("LeaderBoardPop/Me/Name");
  // Five backspaces clear the five letters of the default name, Guest, before the new one is
  // typed.
  for (int i = 0; i < 5; ++i) Do("key Backspace");
  Do("type Nova");
  Press("LeaderBoardPop/Me/Input/OK");
  Wait(6);
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Name/Value"), "Nova");
  EXPECT_EQ(Stored("2048_myName"), "Nova");
  EXPECT_FALSE(Shown("LeaderBoardPop/Loading"));

  // A sign-in that the player cancels never answers; the spinner gives up after six seconds.
  dynamic_cast<SocialSignInStandIn&>(SocialSignIn::Instance()).cancelsLogin = true;
  Press("LeaderBoardPop/Me/Login");
  Wait(5);
  EXPECT_TRUE(Shown("LeaderBoardPop/Loading"));
  Wait(0.5);
  EXPECT_FALSE(Shown("LeaderBoardPop/Loading"));
  // The cancelled sign-in must leave the name that was typed before it.
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Name/Value"), "Nova");

  Press("LeaderBoardPop/Close");
  EXPECT_EQ(TextOf("MainPop/TopBar/Name/Value"), "Nova");
}

// The name comes from the sign-in itself and needs no backend. The button stays because the
// backend never learned of the account; with the local backend the same press makes it go away.
TEST_F(LeaderboardTest, OfflineASignInStillTakesOverTheProfileAndKeepsTheButton) {
  Begin("http://127.0.0.1:1/");
  OpenBoard();
  Wait(6);
  Press("LeaderBoardPop/Me/Login");
  Wait(7);
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Name/Value"), "Demo Player");
  EXPECT_EQ(TextOf("MainPop/TopBar/Name/Value"), "Demo Player");
  EXPECT_TRUE(Shown("LeaderBoardPop/Me/Login"));
  EXPECT_FALSE(Shown("LeaderBoardPop/Loading"));
}

TEST_F(LeaderboardTest, TheLongestNameStaysInsideItsBoxBesideThePencil) {
  Begin("http://127.0.0.1:1/");
  OpenBoard();
  Press("LeaderBoardPop/Me/Name");
  for (int i = 0; i < 5; ++i) Do("key Backspace");
  Do("type " + std::string(20, 'W'));
  Press("LeaderBoardPop/Me/Input/OK");
  Node& value = *playtest::FindNode("LeaderBoardPop/Me/Name/Value");
  // Of the 20 letters typed 16 are kept, and the own line shows them all, unlike a list row, which
  // cuts a name after 11. W is among the widest letters, which makes this a hard case for the box.
  ASSERT_EQ(value.Get<Text>().text(), std::string(16, 'W'));
  for (const TextLine& line : value.Get<Text>().Lines()) EXPECT_LE(line.width, value.size().x);
}

// The real local backend: renaming, signing in, and a full board of 500.
class LocalBackendLeaderboardTest : public LeaderboardTest {
 protected:
  void SetUp() override {
    // The order matters: the players are written and the store is closed before the server opens
    // the same directory, and the game needs the server's address to start.
    SeedPlayers();
    backend_.emplace(local_backend::ServerOptions{.dataDir = scratchDir() / "backend"});
    Begin(backend_->Url());
    StepUntil([] { return !backend::Tavoro::Application().AccountId().empty(); });
  }
  void TearDown() override {
    // The base teardown runs while the server still exists; the server goes only after it.
    LeaderboardTest::TearDown();
    backend_.reset();
  }

  // Other players, each with a best score, for the backend to rank.
  void SeedPlayers() const {
    local_backend::Store store(scratchDir() / "backend");
    // One transaction holds all the writes, so the 600 players of the full board are stored
    // together and not one by one.
    store.Transact([this, &store] {
      for (int i = 0; i < seededPlayers_; ++i) {
        const std::string account = "player" + std::to_string(i);
        store.Rename(account, "Player " + std::to_string(i));
        // Scores rise with the index: Player 599 gets 1599 and ranks first, and the 500th row is
        // Player 100 with 1100.
        store.SetAsset(account, {.Code = std::string(ScoreCtr::kMaxScoreAsset), .Value = 1000 + i},
                       0);
      }
    });
  }

  int seededPlayers_ = 0;
  std::optional<local_backend::Server> backend_;
};

class FullLeaderboardTest : public LocalBackendLeaderboardTest {
 protected:
  // Set in the constructor because SetUp, which runs after it, already seeds the players. With 600
  // of them the board's 500 places are full, and the test's own account falls outside.
  FullLeaderboardTest() { seededPlayers_ = 600; }
};

TEST_F(FullLeaderboardTest, FiveHundredRowsScrollToTheLastByDragging) {
  OpenBoard();
  ASSERT_EQ(Rows().size(), 500u);
  EXPECT_EQ(Read(*Rows()[0], "Name"), "Player 599");
  EXPECT_EQ(Read(*Rows()[499], "RankValue"), "500");
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Rank/Value"), "500+");

  // Window pixels, y up: the last row starts far below the list and is dragged up into it.
  const Vec2 middle = CenterOf(*playtest::FindNode("LeaderBoardPop/Scroll View"));
  // Entry 3 of the rect is the height; half of it is the distance from the middle of the list to
  // its edges.
  const float halfHeight = Do("node LeaderBoardPop/Scroll View")["rect"][3].get<float>() / 2.f;
  const auto lastRowY = [] { return CenterOf(*Rows()[499]).y; };
  ASSERT_LT(lastRowY(), middle.y - halfHeight);
  // Quick flicks, each of which coasts on after the finger has left.
  for (int flick = 0; flick < 100 && lastRowY() < middle.y - halfHeight / 2.f; ++flick) {
    Drag(middle - Vec2(0.f, 250.f), middle + Vec2(0.f, 250.f), 3);
    Wait(0.5);
  }
  // Lets the last flick come to rest, so the check sees where the list settles and not a row
  // passing through.
  Wait(2);
  EXPECT_NEAR(lastRowY(), middle.y, halfHeight);
}

TEST_F(LocalBackendLeaderboardTest, ANewNameArrivesWholeAndSigningInShowsTheDemoProfile) {
  backend::Tavoro::Application().AddAsset(std::string(ScoreCtr::kMaxScoreAsset), 640);
  // The score has to reach the backend before the board opens, because the single row comes from
  // there.
  Wait(16);
  OpenBoard();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Rank/Value"), "1");
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Score"), "640");

  Press("LeaderBoardPop/Me/Name");
  for (int i = 0; i < 5; ++i) Do("key Backspace");
  // The ampersand, the spaces and the non-ASCII letter each need encoding on the way to the
  // backend, or the name would arrive cut or changed.
  Do("type Ann & Bo Ü");
  Press("LeaderBoardPop/Me/Input/OK");
  Wait(1);
  EXPECT_EQ(Read(*Rows()[0], "Name"), "Ann & Bo Ü");
  EXPECT_EQ(EventCount("change_nickname"), 1);
  Reopen();
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Name/Value"), "Ann & Bo Ü");

  Press("LeaderBoardPop/Me/Login");
  Wait(2);
  EXPECT_FALSE(Shown("LeaderBoardPop/Me/Login"));
  EXPECT_EQ(TextOf("LeaderBoardPop/Me/Name/Value"), "Demo Player");
  EXPECT_EQ(TextOf("MainPop/TopBar/Name/Value"), "Demo Player");
  EXPECT_EQ(Read(*Rows()[0], "Name"), "Demo Player");
  EXPECT_EQ(EventCount("fb_logined"), 1);
  Reopen();
  EXPECT_FALSE(Shown("LeaderBoardPop/Me/Login"));

  // The popup shows the local name for the own row, so it cannot prove what arrived; the backend's
  // store can. Either name will do, as the one from the sign-in may or may not have been sent yet.
  local_backend::Store store(scratchDir() / "backend");
  EXPECT_THAT(store.Rank(std::string(ScoreCtr::kMaxScoreAsset), true, 5).at(0).UserName,
              testing::AnyOf("Ann & Bo Ü", "Demo Player"));
}

}  // namespace
}  // namespace plinkora::game
