#include "game/screens/leaderboard/avatar.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/io/web_request.h"
#include "platform/ui/image.h"

namespace plinkora::game {

void Avatar::DoGetIcon(std::string url) { SetIcon(std::move(url)); }

void Avatar::SetIcon(std::string url) {
  if (url == shownUrl_) return;
  routines_.Stop(download_);
  download_ = routines_.Start(Download(std::move(url)));
}

void Avatar::SetSprite(SpriteRef sprite) {
  routines_.Stop(download_);
  shownUrl_.clear();
  node().Get<Image>().SetSprite(std::move(sprite));
}

Task<> Avatar::Download(std::string url) {
  if (!IsWebAddress(url)) {
    Log::Debug(url + "----request error：not a web address");
    co_return;
  }
  WebRequest request{
      .url = url, .timeoutSeconds = kTimeoutSeconds, .maxReplyBytes = kMaxPictureBytes};
  auto sending = WebClient::Instance().Send(std::move(request));
  const WebResponse response = co_await sending;
  if (!response.ok()) {
    Log::Debug(url + "----request error：" + response.error);
    co_return;
  }
  SpriteRef sprite = GetSprite(ByteToTexture(response.body));
  if (!sprite) {
    Log::Debug(url + "----request error：not a picture");
    co_return;
  }
  node().Get<Image>().SetSprite(std::move(sprite));
  shownUrl_ = std::move(url);
}

TextureRef Avatar::ByteToTexture(std::string_view bytes) {
  return bytes.empty() ? nullptr : Texture::Decode(bytes);
}

SpriteRef Avatar::GetSprite(TextureRef texture) {
  return texture ? Sprite::FromTexture(std::move(texture)) : nullptr;
}

}  // namespace plinkora::game
