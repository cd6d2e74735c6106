#include "framework/runtime/persist/transform_saver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "framework/runtime/telemetry/q_logger.h"
#include "platform/io/files.h"

namespace plinkora::framework {
namespace {

// Records are copied to and from the file as they lie in memory.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(SaverTranformData) == 36);

template <class T>
void Append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

SaverTranformData PlacementOf(const Node& node) {
  const float halfTurn = std::remainder(node.localRotation(), 360.f) / 2.f * kRadiansPerDegree;
  return {.postion = {node.localPosition().x, node.localPosition().y, node.localZ()},
          .rotation = {0.f, 0.f, std::sin(halfTurn)},
          .scale = {node.localScale().x, node.localScale().y, 1.f}};
}

std::optional<ExList<SaverTranformData>> ParseRecords(std::string_view bytes) {
  int32_t count = 0;
  if (bytes.size() < sizeof count) return std::nullopt;
  std::memcpy(&count, bytes.data(), sizeof count);
  bytes.remove_prefix(sizeof count);
  // The writer never writes a negative count, so one is damage, and the records after it must
  // not be lost to the next save.
  if (count < 0 || std::cmp_greater(count, bytes.size() / sizeof(SaverTranformData)))
    return std::nullopt;

  ExList<SaverTranformData> records;
  records.resize(static_cast<size_t>(count));
  std::memcpy(records.data(), bytes.data(), records.size() * sizeof(SaverTranformData));
  return records;
}

}  // namespace

float SaverTranformData::Degrees() const {
  return 2.f * std::asin(std::clamp(rotation.z, -1.f, 1.f)) / kRadiansPerDegree;
}

ExList<SaverTranformData> TransformSaver::Load(std::shared_ptr<const Nodes> nodes) {
  mAllData = std::move(nodes);
  const std::filesystem::path& path = SettledPath();
  if (!std::filesystem::exists(path)) return {};
  if (auto records = ParseRecords(ReadFile(path).value_or(""))) return std::move(*records);
  SetFileAside(path);
  QLogger::ToEx("Transform File Is Damaged: " + path.string());
}

// The file is sound, and must not be set aside because it was asked for in the wrong way.
std::shared_ptr<SaverData> TransformSaver::LoadData(Factory create) {
  QLogger::Error("JsonServer Load Error " + SettledPath().string() + " holds transforms");
  return create();
}

std::optional<std::string> TransformSaver::Serialize() const {
  if (!mAllData || mAllData->empty()) return std::nullopt;
  std::string bytes;
  Append(bytes, int32_t{mAllData->Count()});
  for (const Handle<Node>& node : *mAllData) Append(bytes, PlacementOf(*node));
  return bytes;
}

}  // namespace plinkora::framework
