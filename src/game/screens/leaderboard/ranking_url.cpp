#include "game/screens/leaderboard/ranking_url.h"

#include <fmt/format.h>

#include "backend/tavoro.h"
#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "platform/core/strings.h"

namespace plinkora::game {

std::string RankingUrl() {
  const backend::Tavoro& client = backend::Tavoro::Application();
  return fmt::format("{}?appId={}&code={}&desc=true&asset=true",
                     client.IsSandbox ? GameData::RankingListUrl_Dev() : GameData::RankingListUrl(),
                     PercentEncode(client.AppId), ScoreCtr::kMaxScoreAsset);
}

std::string RenameUrl(std::string_view name) {
  return fmt::format("{}&accountId={}&name={}", RankingUrl(),
                     PercentEncode(backend::Tavoro::Application().AccountId()),
                     PercentEncode(name));
}

}  // namespace plinkora::game
