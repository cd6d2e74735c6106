/*
 * Checks the small helpers for time, text, colour, waits, network, pointer, nodes and textures,
 * mostly by comparing exact results for fixed input. Where a helper reads its surroundings, the
 * test sets them first: the wall clock, the device's reachability or a queued pointer move. What
 * the engine takes in frame by frame needs a Step before the result is read.
 */
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/runtime/util/game_util.h"
#include "framework/runtime/util/text_util.h"
#include "framework/runtime/util/texture_util.h"
#include "framework/runtime/util/time_util.h"
#include "framework/runtime/util/trans_util.h"
#include "framework/runtime/util/yield_tool.h"
#include "platform/core/clock.h"
#include "platform/io/device.h"
#include "platform/media/texture.h"
#include "platform/ui/camera.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"
#include "runtime_test.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;

using UtilitiesTest = RuntimeTest;

TEST_F(UtilitiesTest, TimesAndStamps) {
  // 3725 s is 1 h 2 min 5 s. FormatSecond drops the hour and FormatSecond2 keeps it; 360000 s
  // shows that hours run past 24 without turning into days.
  EXPECT_EQ(TimeUtil::FormatSecond(3725), " 02:05");
  EXPECT_EQ(TimeUtil::FormatSecond2(3725), " 01:02:05");
  EXPECT_EQ(TimeUtil::FormatSecond2(360000), " 100:00:00");
  EXPECT_EQ(TimeUtil::FormatZero(7), "07");
  EXPECT_EQ(TimeUtil::FormatZero(10), "10");
  // The zero goes in front of a number below ten, sign included.
  EXPECT_EQ(TimeUtil::FormatZero(-5), "0-5");
  // GetMin gives the minutes within the hour: 3600 s is a full hour and so 0, 59 s is cut down to
  // 0, and a negative time gives 0 too.
  const std::pair<int, int> kMinutes[] = {{3600, 0}, {59, 0}, {60, 1}, {-60, 0}};
  for (const auto& [seconds, minutes] : kMinutes) EXPECT_EQ(TimeUtil::GetMin(seconds), minutes);

  // Far past 2038, which a 32-bit stamp cannot reach.
  host().ShiftWallClock(int64_t{80} * 365 * 24 * 3600 * 1000);
  Step();
  EXPECT_GT(TimeUtil::GetUTCTimeStamp(), int64_t{1} << 32);
  EXPECT_EQ(TimeUtil::GetUTCTimeMills() / 1000, TimeUtil::GetUTCTimeStamp());
}

TEST_F(UtilitiesTest, DatesAreTheDevicesLocalOnesUnlessUtcIsAsked) {
  // 2026-06-15T23:30:00.500Z, on a device two hours ahead of UTC.
  constexpr int64_t kUtcMillis = 1'781'566'200'500;
  // At 23:30 UTC the offset of two hours crosses midnight, so the UTC and local dates differ by a
  // day and mixing them up shows.
  Clock::Instance().SetWallClock({.utcMillis = [] { return kUtcMillis; },
                                  .localOffsetSeconds = [](int64_t) { return 2 * 3600; }});
  const int64_t stamp = kUtcMillis / 1000;
  // 1781566200.5 lies halfway and goes to the even 1781566200, which is also what the integer
  // division gave; from an odd second it would go up.
  EXPECT_EQ(TimeUtil::GetUTCTimeStamp(), stamp) << "a half rounds to the even second";
  EXPECT_EQ(TimeUtil::GetTimeStamp(), stamp + 2 * 3600);
  EXPECT_EQ(TimeUtil::GetToday(), "20260616");
  EXPECT_EQ(TimeUtil::GetDateStr(stamp), "2026-06-16");

  const TimeUtil::DateTime utc = TimeUtil::GetDateTime(stamp, true);
  EXPECT_EQ(utc.date, std::chrono::year{2026} / 6 / 15);
  EXPECT_EQ(utc.time.hours().count(), 23);
  EXPECT_EQ(utc.time.minutes().count(), 30);
  const TimeUtil::DateTime local = TimeUtil::GetDateTime(stamp, false);
  EXPECT_EQ(local.date, std::chrono::year{2026} / 6 / 16);
  EXPECT_EQ(local.time.hours().count(), 1);
}

TEST_F(UtilitiesTest, NumbersAndTexts) {
  // Amounts are cut, not rounded: 1999 is 1K and 1,999,999 is 1M. The negative one is not
  // shortened at all.
  const std::pair<int64_t, const char*> kShort[] = {
      {999, "999"}, {1999, "1K"}, {1'999'999, "1M"}, {5'000'000'000, "5B"}, {-2000, "-2000"}};
  for (const auto& [amount, text] : kShort)
    EXPECT_EQ(NumberFormater::ToShortIntNumber(amount), text);
  EXPECT_EQ(NumberFormater::ToShortFloatNumber(1500), "1.5K");
  // The unit is chosen before rounding: 999,999 is below a million, so it is divided by a
  // thousand, and 999.999 with one decimal becomes 1000.0.
  EXPECT_EQ(NumberFormater::ToShortFloatNumber(999'999), "1000.0K");
  EXPECT_EQ(NumberFormater::ToMoneyInt(1'234'567), "1,234,567");

  EXPECT_EQ(StringUtil::ChangeEToF("1.5E3"), "1500");
  EXPECT_EQ(StringUtil::ChangeEToF("2.5e-3"), "0.0025");
  EXPECT_EQ(StringUtil::ChangeEToF("12"), "12");
  EXPECT_THROW(StringUtil::ChangeEToF("1.5eX"), std::invalid_argument);
  EXPECT_EQ(StringUtil::ToTitleCase(""), "");
  EXPECT_EQ(StringUtil::ToTitleCase("plinkora"), "Plinkora");

  const Color red = ColorUtil::HtmlToRGBA("FF0000", 0.5f);
  EXPECT_EQ(red.r, 1.f);
  EXPECT_EQ(red.g, 0.f);
  EXPECT_EQ(red.a, 0.5f);
  // Unreadable text falls back to opaque white, and the alpha of 0.5 passed in is dropped with it.
  const Color white = ColorUtil::HtmlToRGBA("zz", 0.5f);
  EXPECT_EQ(white.g, 1.f);
  EXPECT_EQ(white.a, 1.f);
  EXPECT_EQ(ColorUtil::ColorToHtmlRGB(Color{1.f, 0.f, 0.f, 1.f}), "FF0000");
}

TEST_F(UtilitiesTest, SharedWaits) {
  // 1.000001f is a different float from 1.f, so sharing one wait needs a tolerance in the lookup
  // and not exact equality.
  EXPECT_EQ(YieldTool::GetWaitForSeconds(1.f), YieldTool::GetWaitForSeconds(1.000001f));
  EXPECT_NE(YieldTool::GetWaitForSeconds(1.f), YieldTool::GetWaitForSeconds(1.5f));
  YieldTool::Instance().enabled = false;
  EXPECT_NE(YieldTool::EndOfFrame(), YieldTool::EndOfFrame());
}

TEST_F(UtilitiesTest, TheNetworkAsTheStatisticsNameIt) {
  Device::Instance().reachability = Reachability::Carrier;
  EXPECT_FALSE(GameUtil::isWifi());
  EXPECT_TRUE(GameUtil::netAvailable());
  EXPECT_EQ(DeviceInfo::netType(), "4G");
  Device::Instance().reachability = Reachability::None;
  EXPECT_EQ(DeviceInfo::netType(), "NONE");
}

TEST_F(UtilitiesTest, ThePointerIsTakenIntoTheCamerasView) {
  Node& eye = Node::Create("Camera");
  eye.SetLocalPosition({100.f, 50.f});
  eye.SetLocalZ(-10.f);
  Camera& camera = eye.AddComponent<Camera>();
  camera.orthographicSize = 6.4f;
  Node& target = Node::Create("Target");
  target.SetLocalZ(-30.f);
  const Vec2 screen = Screen::Instance().size();
  // The move is only queued, so a Step has to take it in before the position is converted.
  const auto pointAt = [&](Vec2 pixel) {
    Input::Instance().QueuePointerMove(pixel);
    Step();
    return GameUtil::MousePositionToWorld(camera, target);
  };

  // The top edge is half the camera's height above it, and the depth is a distance.
  const Vec3 top = pointAt({screen.x / 2.f, screen.y});
  EXPECT_FLOAT_EQ(top.x, 100.f);
  EXPECT_FLOAT_EQ(top.y, 56.4f);
  // The target is 20 behind the camera, at -30 against -10. That depth is used without its sign
  // and added to the camera's z: -10 + 20 = 10.
  EXPECT_FLOAT_EQ(top.z, 10.f);
  const float halfWidth = 6.4f * screen.x / screen.y;
  for (int draw = 0; draw < 20; ++draw) {
    // The x is held to a range and not to one value, hence the twenty tries. The y is exact: half
    // a screen below the bottom edge is another 6.4, so 50 - 12.8 = 37.2.
    const Vec3 beyond = pointAt({screen.x + 50.f, -screen.y / 2.f});
    EXPECT_GE(beyond.x, 100.f - halfWidth) << "a pointer past the right edge lands inside";
    EXPECT_LT(beyond.x, 100.f + halfWidth);
    EXPECT_FLOAT_EQ(beyond.y, 50.f - 12.8f) << "one below the bottom edge is kept";
  }
}

TEST_F(UtilitiesTest, TransformsAreWalkedAndPlaced) {
  Node& parent = Node::Create("Parent");
  Node& a = Node::Create("A", &parent);
  Node::Create("A1", &a);
  Node::Create("B", &parent);
  std::vector<std::string> visited;
  TransUtil::ForChild(parent, [&visited](Node& node) { visited.push_back(node.name()); });
  // Depth first, a node before its children, and the starting node itself is left out.
  EXPECT_THAT(visited, ElementsAre("A", "A1", "B"));

  Node& moved = Node::Create("Moved");
  moved.SetLocalPosition({7.f, 8.f});
  TransUtil::SetParent(moved, &parent, TransUtil::kFirst);
  EXPECT_EQ(parent.children().front().get(), &moved);
  EXPECT_EQ(moved.localPosition(), Vec2(0.f, 0.f));

  parent.SetLocalPosition({3.f, 4.f});
  Node& child = Node::Create("Child", &parent);
  child.SetWorldPosition({1.f, 2.f});
  // The x is a world one. Under a parent at (3, 4), a local x of 5 would come out as 8 in the
  // world.
  TransUtil::SetPositionX(child, 5.f);
  EXPECT_EQ(child.WorldPosition(), Vec2(5.f, 2.f));

  TransUtil::ClearChild(&parent);
  TransUtil::ClearChild(nullptr);
  Step();
  EXPECT_TRUE(parent.children().empty());
}

TEST_F(UtilitiesTest, TexturesFromBytesAndScaling) {
  EXPECT_EQ(TextureUtil::ByteToTexture(""), nullptr);
  EXPECT_EQ(TextureUtil::ByteToTexture("not a picture"), nullptr);
  EXPECT_EQ(TextureUtil::RenderTextureToPNG(nullptr), std::nullopt);

  Texture source(4, 4);
  source.SetPixel(0, 0, Color{0.f, 1.f, 0.f, 1.f});
  const TextureRef one = TextureUtil::ScaleTexture(source, 1, 1);
  ASSERT_NE(one, nullptr);
  // The single pixel left must show the green of the source's corner (0, 0).
  EXPECT_EQ(one->GetPixel(0, 0).g, 1.f);
  EXPECT_EQ(one->GetPixel(0, 0).r, 0.f);
  const TextureRef decoded = TextureUtil::ByteToTexture(source.EncodePng());
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width(), 4);
}

}  // namespace
}  // namespace plinkora::framework
