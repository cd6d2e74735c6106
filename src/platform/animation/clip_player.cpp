/*
 * Steps the clips of running players once a frame and draws their rigs as quads. Play puts a clip
 * on a track and enters the player in an engine-owned list; StepAll advances the listed players by
 * the frame's time, then drops those that are inactive or have nothing playing. Stepping only
 * moves track times and marks the mesh dirty: PopulateMesh works out the pose anew from the
 * resting pose and the tracks. running_ must mirror membership of the list, or a player would be
 * entered twice or not at all.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/io/asset_source.h"
#include "platform/scene/fields.h"

namespace plinkora {
namespace {

// Only players that are active and have a clip under way are stepped; the rest cost nothing.
struct RunningPlayers {
  std::vector<Handle<ClipPlayer>> players;
};

struct PlacedPart {
  Affine toNode;
  float alpha = 1.f;
};

void AddPart(Mesh& mesh, const RigPart& part, const Sprite& sprite, const PlacedPart& placed,
             const Color& tint) {
  const Vec2 size = part.size.value_or(sprite.size());
  // Puts the pivot at the origin, so that rotation and scale turn about it: a size of 80 x 40 with
  // pivot (0.5, 0.5) starts at (-40, -20).
  const Vec2 corner = -size * part.pivot;
  const Color color = part.color * tint;
  const size_t first = mesh.vertices().size();
  mesh.UseSprite(&sprite, std::min(size.x / sprite.size().x, size.y / sprite.size().y));
  mesh.AddQuad(Rect::Between(corner, corner + size), color.WithAlpha(color.a * placed.alpha));
  // Only the vertices just added are moved; those of earlier parts are already in the node's
  // space.
  for (Vertex& vertex : std::span(mesh.vertices()).subspan(first)) {
    vertex.position = placed.toNode.Apply(vertex.position);
  }
}

}  // namespace

void ClipPlayer::SetRig(RigRef rig) {
  // The tracks point into the old rig's clips, so they must go before the rig is let go.
  Reset();
  rig_ = std::move(rig);
}

void ClipPlayer::SetSkin(std::string skin) {
  skin_ = std::move(skin);
  MarkMeshDirty();
}

void ClipPlayer::Play(int track, std::string_view clip, bool loop) {
  if (!rig_ || !rig_->clips.contains(clip)) {
    throw std::runtime_error(fmt::format("{} has no clip \"{}\"", node().Path(), clip));
  }
  // Replaces the whole track, so time, rounds and playing start afresh even when the same clip is
  // played again. The pointer holds because rig_ keeps the constant rig alive.
  tracks_[track] = {.clip = &rig_->clips.find(clip)->second, .loop = loop};
  MarkMeshDirty();
  JoinRunning();
}

void ClipPlayer::ClearTrack(int track) {
  if (tracks_.erase(track) > 0) MarkMeshDirty();
}

void ClipPlayer::Reset() {
  tracks_.clear();
  MarkMeshDirty();
}

bool ClipPlayer::IsPlaying(int track) const {
  const auto found = tracks_.find(track);
  return found != tracks_.end() && found->second.playing;
}

void ClipPlayer::DeclareFields(Fields& fields) {
  Graphic::DeclareFields(fields);
  fields.Add("rig", rig_);
  fields.Add("skin", skin_);
  fields.Add("autoPlay", autoPlay_);
  fields.Add("loop", autoPlayLoops_);
}

void ClipPlayer::StepAll() {
  auto& players = EngineOwned<RunningPlayers>().players;
  const float seconds = Clock::Instance().deltaTime();
  // By index, because a completion may start other players. Those begin in the next frame.
  // NOLINTNEXTLINE(modernize-loop-convert): a range would dangle once the list grows.
  for (size_t i = 0, count = players.size(); i < count; ++i) {
    ClipPlayer* player = players[i].get();
    if (player != nullptr && player->activeAndEnabled()) player->Step(seconds);
  }
  // A player that is dropped also gets running_ cleared, so a later Play or OnEnable can enter it
  // again.
  std::erase_if(players, [](const Handle<ClipPlayer>& player) {
    if (player) player->running_ = player->activeAndEnabled() && player->IsAnyPlaying();
    return !player || !player->running_;
  });
}

void ClipPlayer::OnEnable() {
  Graphic::OnEnable();
  if (!autoPlay_.empty()) Play(0, autoPlay_, autoPlayLoops_);
  // Tracks that were under way when the player was dropped as inactive go on from where they
  // stood.
  if (IsAnyPlaying()) JoinRunning();
}

void ClipPlayer::PopulateMesh(Mesh& mesh) {
  if (!rig_) return;
  std::vector<PlacedPart> placed;
  placed.reserve(rig_->parts.size());
  for (const PartPose& pose : CurrentPose()) {
    // Parts stand after their parents, so the parent is already placed. Joints and invisible parts
    // are placed too, because children look them up by index. Alpha multiplies down the chain: 0.5
    // under 0.5 gives 0.25.
    const size_t index = placed.size();
    const RigPart& part = rig_->parts[index];
    const PlacedPart parent = part.parent ? placed[*part.parent] : PlacedPart();
    const auto local = Affine::Compose({pose.x, pose.y}, pose.rotation, {pose.scaleX, pose.scaleY});
    placed.push_back({parent.toNode * local, parent.alpha * std::clamp(pose.alpha, 0.f, 1.f)});

    const Sprite* sprite = SpriteOf(index);
    if (sprite && placed.back().alpha > 0.f) AddPart(mesh, part, *sprite, placed.back(), color());
  }
}

bool ClipPlayer::Track::Advance(float seconds) {
  time += seconds;
  if (!IsDue(clip->duration, time)) return false;
  // A clip of no length is a pose, and has nothing to repeat.
  playing = loop && clip->duration > 0.f && ++rounds != clip->restAfter;
  // The excess carries over: a looping 2 s clip that reaches 2.1 goes on at 0.1. The round that
  // matches restAfter stops at the full duration instead. A step that spans several rounds still
  // counts as one.
  time = playing ? std::fmod(std::max(0.0, time - clip->duration), clip->duration) : clip->duration;
  return true;
}

bool ClipPlayer::IsAnyPlaying() const {
  return std::ranges::any_of(tracks_, [](const auto& entry) { return entry.second.playing; });
}

void ClipPlayer::JoinRunning() {
  if (!std::exchange(running_, true)) EngineOwned<RunningPlayers>().players.emplace_back(this);
}

void ClipPlayer::Step(float seconds) {
  if (seconds * speed_ <= 0.f) return;
  // Entries hold copies of the clip names, which outlast a change of rig by a subscriber.
  std::vector<ClipEntry> completed;
  for (auto& [number, track] : tracks_) {
    if (track.playing && track.Advance(seconds * speed_)) {
      completed.push_back({number, track.clip->name});
    }
  }
  MarkMeshDirty();

  // Subscribers may change the tracks, or even destroy the player.
  const Handle<ClipPlayer> self = this;
  for (const ClipEntry& entry : completed) {
    if (self) Guarded("clip completion", [&] { onComplete.Raise(entry); });
  }
}

std::vector<PartPose> ClipPlayer::CurrentPose() const {
  std::vector<PartPose> poses;
  poses.reserve(rig_->parts.size());
  for (const RigPart& part : rig_->parts) poses.push_back(part.rest);
  // The map runs from the lowest track number up, so higher tracks write last. Finished clips stay
  // in it, which is how their last pose holds.
  for (const auto& [number, track] : tracks_) {
    track.clip->Pose(static_cast<float>(track.time), poses);
  }
  return poses;
}

const Sprite* ClipPlayer::SpriteOf(size_t part) const {
  const auto skin = rig_->skins.find(skin_);
  const bool replaced = skin != rig_->skins.end() && skin->second[part];
  return (replaced ? skin->second[part] : rig_->parts[part].sprite).get();
}

}  // namespace plinkora
