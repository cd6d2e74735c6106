#include "game/board/shell/utils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "game/board/player/game_data.h"
#include "game/board/tables/table.h"
#include "platform/core/digest.h"
#include "platform/core/strings.h"
#include "platform/io/resources.h"
#include "platform/media/texture.h"
#include "platform/plugins/java_bridge.h"

namespace plinkora::game {
namespace {

constexpr int kPerMille = 1000;
constexpr size_t kCurveSegmentPoints = 3;

}  // namespace

int Utils::GetRandomValueByWeights(const std::vector<int>& weights) {
  int total = 0;
  for (const int weight : weights) total += weight;
  int draw = Random::Instance().Range(0, total);
  for (size_t i = 0; i < weights.size(); ++i) {
    draw -= weights[i];
    if (draw < 0) return static_cast<int>(i);
  }
  return 0;
}

int Utils::GetRandomValueByNumberAndFloating(int input, int floating) {
  const int offset = Random::Instance().Range(0, 2 * floating) - floating;
  const double varied = input + static_cast<double>(input) * offset / kPerMille;
  const int result = static_cast<int>(std::floor(varied));
  return result == 0 ? 1 : result;
}

std::string Utils::GetMD5Hash(std::string_view text) { return ToHex(Md5(text)); }

std::string Utils::GetPlayerNameBylength(std::string_view name, int nameLength) {
  const auto length = static_cast<size_t>(std::max(nameLength, 0));
  return CountCharacters(name) <= length ? std::string(name)
                                         : FirstCharacters(name, length) + "...";
}

std::vector<std::string> Utils::LoadFile(std::string_view path) {
  return Table::SplitLines(LoadFileAllText(path), true);
}

std::string Utils::LoadFileAllText(std::string_view path) {
  std::optional<std::string> text = Resources::Instance().LoadText(path);
  if (!text) throw std::runtime_error(fmt::format("the text \"{}\" is not in the package", path));
  return std::move(*text);
}

std::vector<Vec2> Utils::DrawCurve(const std::vector<Vec2>& points, int segmentCount) {
  std::vector<Vec2> curve;
  for (size_t at = 0; at + kCurveSegmentPoints < points.size(); at += kCurveSegmentPoints) {
    for (int step = 1; step <= segmentCount; ++step) {
      const float u = static_cast<float>(step) / static_cast<float>(segmentCount);
      curve.push_back(
          CalculateCubicBezierPoint(u, points[at], points[at + 1], points[at + 2], points[at + 3]));
    }
  }
  return curve;
}

Vec2 Utils::CalculateCubicBezierPoint(float u, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  const float v = 1.f - u;
  return p0 * (v * v * v) + p1 * (3.f * v * v * u) + p2 * (3.f * v * u * u) + p3 * (u * u * u);
}

void Utils::AccessAppStore() {
  AccessGooglePlayStore(GameData::AppPackage, GameData::AppMarketPkg);
}

void Utils::AccessGooglePlayStore(std::string_view appPackage, std::string_view storePackage) {
  JavaBridge::Instance().StartViewIntent(fmt::format("market://details?id={}", appPackage),
                                         storePackage);
}

std::string Utils::ColorToHex(const Color& color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                     ToByte(color.a));
}

Color Utils::HexToColor(std::string_view hex) {
  constexpr size_t kDigits = 8;
  const std::optional<Color> color = Color::Parse(fmt::format("#{}", hex));
  if (hex.size() != kDigits || !color) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
  }
  return *color;
}

}  // namespace plinkora::game
