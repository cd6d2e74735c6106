#pragma once

#include <string>
#include <string_view>

#include "platform/core/routines.h"
#include "platform/media/sprite.h"
#include "platform/media/texture.h"
#include "platform/scene/component.h"

namespace plinkora::game {

// Shows a player's picture, fetched by address, on the image of its node. The address comes from
// other players, so only a web address is fetched, and a reply that is not a picture changes
// nothing. A download goes on while the popup is closed; a newer picture or a new download
// replaces one still on its way, so that a reused row never shows the previous player's face.
class Avatar : public Component {
 public:
  static constexpr int kTimeoutSeconds = 5;
  // Far above any avatar; a longer reply is dropped.
  static constexpr size_t kMaxPictureBytes = size_t{2} << 20;

  void SetIconUrl(std::string url) { IconUrl = std::move(url); }
  void DoGetIcon(std::string url);
  // Starts a download of the picture.
  void SetIcon(std::string url);
  // A picture of the package, such as the default one; ends a download under way.
  void SetSprite(SpriteRef sprite);

  static TextureRef ByteToTexture(std::string_view bytes);
  static SpriteRef GetSprite(TextureRef texture);

  std::string IconUrl;

 private:
  Task<> Download(std::string url);

  RoutineId download_ = RoutineId::None;
  // The address of the picture on show; empty for one of the package.
  std::string shownUrl_;
  Routines routines_;
};

}  // namespace plinkora::game
