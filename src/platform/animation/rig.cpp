/*
 * Turns a rig's JSON into a constant Rig and evaluates its clips. ParseRig wraps the parsed root
 * in a Member, and every value taken from that extends the path, so a failure names its place in
 * the file. RigReader reads the parts first, because skins and clips name parts but are stored by
 * part index. At play time Clip::Pose asks each channel for its value and writes it into the pose
 * of the channel's part.
 */
#include "platform/animation/rig.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/io/asset_source.h"

namespace plinkora {
namespace {

// A value of a rig file that knows its place in the file.
class Member {
 public:
  Member(const Json& json, std::string where) : json_(json), where_(std::move(where)) {}

  [[noreturn]] void Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", where_, problem));
  }

  float AsNumber() const {
    if (!json_.is_number()) Fail("expected a number");
    return json_.get<float>();
  }

  int AsCount() const {
    constexpr int kMaxCount = 1'000'000;
    // A number written as 3.0 is refused too. The range is checked before the conversion, so a
    // huge value fails here instead of overflowing an int.
    if (!json_.is_number_integer() || json_ < 1 || json_ > kMaxCount) Fail("expected a count");
    return json_.get<int>();
  }

  std::string AsText() const {
    if (!json_.is_string()) Fail("expected a text");
    return json_.get<std::string>();
  }

  Vec2 AsPair() const {
    // One number serves both axes: a scale of 2 reads as (2, 2).
    if (json_.is_number()) return Vec2::Both(AsNumber());
    const std::vector<Member> items = AsList();
    if (items.size() != 2) Fail("expected [x, y] or one number");
    return {items[0].AsNumber(), items[1].AsNumber()};
  }

  Color AsColor() const {
    const auto color = Color::Parse(AsText());
    if (!color) Fail("expected #rrggbb or #rrggbbaa");
    return *color;
  }

  std::vector<Member> AsList() const {
    if (!json_.is_array()) Fail("expected a list");
    std::vector<Member> items;
    for (const Json& item : json_) {
      // The size before the insertion is the item's index, so the first item is named [0].
      items.emplace_back(item, fmt::format("{}[{}]", where_, items.size()));
    }
    return items;
  }

  std::vector<std::pair<std::string, Member>> AsObject() const {
    if (!json_.is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, Member>> members;
    for (const auto& item : json_.items()) members.emplace_back(item.key(), At(item.key()));
    return members;
  }

  // Fails unless this is an object with no other members.
  void Allow(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, member] : AsObject()) {
      // A "note" passes in each object checked here. The objects whose member names are skins,
      // clips, parts or properties are not checked this way, so there it is taken for such a name.
      if (name != "note" && std::ranges::count(names, name) == 0) member.Fail("unknown member");
    }
  }

  std::optional<Member> Find(const std::string& name) const {
    if (!json_.contains(name)) return std::nullopt;
    return At(name);
  }

  Member At(const std::string& name) const {
    if (!json_.contains(name)) Fail(fmt::format("lacks \"{}\"", name));
    return {json_.at(name), fmt::format("{}/{}", where_, name)};
  }

 private:
  // Refers into the parsed document, which must outlive every Member made from it.
  const Json& json_;
  std::string where_;
};

struct KeyedProperty {
  std::string_view name;
  float PartPose::*property;
};

// "scale" stands twice, so one list of keys under that name makes two channels, one for each axis.
constexpr KeyedProperty kKeyedProperties[] = {
    {"x", &PartPose::x},
    {"y", &PartPose::y},
    {"scale", &PartPose::scaleX},
    {"scale", &PartPose::scaleY},
    {"scaleX", &PartPose::scaleX},
    {"scaleY", &PartPose::scaleY},
    {"rotation", &PartPose::rotation},
    {"alpha", &PartPose::alpha},
};

PartPose ReadRestPose(const Member& part) {
  Vec2 position;
  Vec2 scale(1.f, 1.f);
  if (const auto member = part.Find("position")) position = member->AsPair();
  if (const auto member = part.Find("scale")) scale = member->AsPair();
  PartPose pose{.x = position.x, .y = position.y, .scaleX = scale.x, .scaleY = scale.y};
  if (const auto member = part.Find("rotation")) pose.rotation = member->AsNumber();
  if (const auto member = part.Find("alpha")) pose.alpha = member->AsNumber();
  return pose;
}

ClipChannel::Key ReadKey(const Member& source) {
  const std::vector<Member> items = source.AsList();
  if (items.size() != 2 && items.size() != 3) source.Fail("expected [time, value, easing]");
  // Without a third item the way to this key is linear; an unknown name leaves the optional empty.
  const auto easing = items.size() == 3 ? ParseEasing(items[2].AsText()) : Easing::Linear;
  if (!easing) source.Fail("unknown easing");
  return {items[0].AsNumber(), items[1].AsNumber(), *easing};
}

std::vector<ClipChannel::Key> ReadKeys(const Member& source) {
  std::vector<ClipChannel::Key> keys;
  for (const Member& key : source.AsList()) keys.push_back(ReadKey(key));
  if (keys.empty()) source.Fail("expected at least one key");
  // Equal times pass and make a jump: with keys (0, 0), (1, 5) and (1, 8), the value nears 5
  // before time 1 and is 8 from then on.
  if (!std::ranges::is_sorted(keys, {}, &ClipChannel::Key::time)) {
    source.Fail("the keys are not in order of time");
  }
  return keys;
}

class RigReader {
 public:
  explicit RigReader(AssetSource& assets) : assets_(assets) {}

  // Moves the finished rig out, so a reader serves for one rig; the && makes the caller give it
  // up.
  Rig Read(const std::string& name, const Member& root) && {
    root.Allow({"parts", "skins", "clips"});
    rig_.name = name;
    for (const Member& part : root.At("parts").AsList()) AddPart(part);
    if (const auto skins = root.Find("skins")) {
      for (const auto& [skinName, skin] : skins->AsObject()) AddSkin(skinName, skin);
    }
    if (const auto clips = root.Find("clips")) {
      for (const auto& [clipName, clip] : clips->AsObject()) AddClip(clipName, clip);
    }
    return std::move(rig_);
  }

 private:
  void AddPart(const Member& source) {
    source.Allow({"name", "sprite", "parent", "position", "scale", "rotation", "alpha", "color",
                  "size", "pivot"});
    RigPart part{.name = source.At("name").AsText(), .rest = ReadRestPose(source)};
    // Parents, skins and clips find a part by name, so a second part of the same name could never
    // be reached.
    if (std::ranges::count(rig_.parts, part.name, &RigPart::name) > 0) {
      source.Fail("an earlier part has this name");
    }
    if (const auto member = source.Find("sprite")) part.sprite = LoadSprite(*member);
    // This part is not in the list yet, so naming itself or a later part fails. That rules out
    // cycles and lets a single pass in list order place every part after its parent.
    if (const auto member = source.Find("parent")) part.parent = IndexOf(member->AsText(), *member);
    if (const auto member = source.Find("color")) part.color = member->AsColor();
    if (const auto member = source.Find("size")) part.size = member->AsPair();
    if (const auto member = source.Find("pivot")) part.pivot = member->AsPair();
    rig_.parts.push_back(std::move(part));
  }

  void AddSkin(const std::string& name, const Member& source) {
    // Starts with an empty slot for each part, and parts that the skin does not name keep it. The
    // size is final because all parts have been read.
    Rig::Skin& skin = rig_.skins[name] = Rig::Skin(rig_.parts.size());
    for (const auto& [part, sprite] : source.AsObject()) {
      skin[IndexOf(part, sprite)] = LoadSprite(sprite);
    }
  }

  void AddClip(const std::string& name, const Member& source) {
    source.Allow({"duration", "restAfter", "keys"});
    Clip& clip = rig_.clips[name] = {.name = name, .duration = source.At("duration").AsNumber()};
    // Zero is allowed: such a clip is a pose, complete at its first step.
    if (clip.duration < 0.f) source.At("duration").Fail("must not be negative");
    if (const auto member = source.Find("restAfter")) clip.restAfter = member->AsCount();
    if (const auto keys = source.Find("keys")) {
      for (const auto& [part, properties] : keys->AsObject()) {
        AddChannels(clip, IndexOf(part, properties), properties);
      }
    }
  }

  static void AddChannels(Clip& clip, size_t part, const Member& properties) {
    for (const auto& [name, keys] : properties.AsObject()) {
      const size_t before = clip.channels.size();
      for (const KeyedProperty& keyed : kKeyedProperties) {
        // Goes through the whole table without stopping at a match, because a name may drive
        // several properties. If a clip keys both "scale" and "scaleX" of a part, the channel
        // added later wins in Clip::Pose.
        if (keyed.name == name) clip.channels.push_back({part, keyed.property, ReadKeys(keys)});
      }
      if (clip.channels.size() == before) keys.Fail("unknown property");
    }
  }

  // `source` serves only to name the place in the error.
  size_t IndexOf(const std::string& part, const Member& source) const {
    const auto found = std::ranges::find(rig_.parts, part, &RigPart::name);
    if (found == rig_.parts.end()) source.Fail(fmt::format("no earlier part \"{}\"", part));
    return found - rig_.parts.begin();
  }

  SpriteRef LoadSprite(const Member& path) const {
    SpriteRef sprite = assets_.LoadSprite(path.AsText());
    if (!sprite) path.Fail(fmt::format("no sprite \"{}\"", path.AsText()));
    return sprite;
  }

  AssetSource& assets_;
  Rig rig_;
};

}  // namespace

float ClipChannel::ValueAt(float time) const {
  // Finds the first key later than `time`. With linear keys (0, 0) and (2, 10), time 0.5 gives
  // progress 0.25 and value 2.5.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  // There is a key to read here because ReadKeys refuses an empty list.
  if (next == keys.begin()) return next->value;
  const Key& previous = *std::prev(next);
  if (next == keys.end()) return previous.value;
  // Never divides by zero: the previous key is at or before `time` and the next one strictly after
  // it.
  const float progress = (time - previous.time) / (next->time - previous.time);
  return Lerp(previous.value, next->value, Evaluate(next->easing, progress));
}

void Clip::Pose(float time, std::span<PartPose> poses) const {
  for (const ClipChannel& channel : channels) {
    poses[channel.part].*channel.property = channel.ValueAt(time);
  }
}

RigRef ParseRig(const std::string& name, std::string_view json, AssetSource& assets) {
  const std::string where = "rig " + name;
  Json root;
  try {
    root = ParseJson(json);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
  }
  // `root` lives until Read returns, and the rig keeps no reference to it.
  return std::make_shared<const Rig>(RigReader(assets).Read(name, Member(root, where)));
}

}  // namespace plinkora
