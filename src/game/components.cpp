/*
 * Registers the game's component types under the names by which scene templates refer to them.
 * RegisterComponents makes one pass over the shared ComponentRegistry, with a single entry for
 * each type, and keeps no state of its own. It has to run before the first scene loads, since a
 * template can only name what is already in the registry. A new component needs its header
 * included above and its own Add line.
 */
#include "game/components.h"

#include "game/board/effects/bollon.h"
#include "game/board/effects/click_button_scale.h"
#include "game/board/effects/coin_explode.h"
#include "game/board/effects/combine_effect.h"
#include "game/board/effects/fly_coin.h"
#include "game/board/effects/hud.h"
#include "game/board/effects/multi.h"
#include "game/board/effects/single_skeleton.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/behaviour_tools.h"
#include "game/board/shell/game_ctr.h"
#include "game/board/shell/game_editor.h"
#include "game/board/shell/sound_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/view/next_number_pop.h"
#include "game/board/view/number.h"
#include "game/board/view/number_board_pop.h"
#include "game/board/view/skill_bar.h"
#include "game/board/view/touch_ctr.h"
#include "game/screens/ads/normal_ad_pop.h"
#include "game/screens/inkind/address_input_pop.h"
#include "game/screens/inkind/in_kind_choose_pop.h"
#include "game/screens/inkind/in_kind_pop.h"
#include "game/screens/leaderboard/avatar.h"
#include "game/screens/leaderboard/leader_board_pop.h"
#include "game/screens/main/grade_pop.h"
#include "game/screens/main/loading_pop.h"
#include "game/screens/main/main_pop.h"
#include "game/screens/main/market_pop.h"
#include "game/screens/main/record_pop.h"
#include "game/screens/main/rule_pop.h"
#include "game/screens/redemption/deem_mission_guide_pop.h"
#include "game/screens/redemption/deem_mission_pop.h"
#include "game/screens/redemption/deem_pop.h"
#include "game/screens/redemption/tomorrow_gift_pop.h"
#include "game/screens/registry/ui_ctr.h"
#include "game/screens/rewards/continue_pop.h"
#include "game/screens/rewards/first_reward_pop.h"
#include "game/screens/rewards/random_pop.h"
#include "game/screens/rewards/result_pop.h"
#include "game/screens/rewards/utils_pop.h"
#include "game/screens/skins/reward_choose_pop.h"
#include "game/screens/skins/skin_pop.h"
#include "game/screens/skins/skin_setting_pop.h"
#include "platform/scene/component_registry.h"

namespace plinkora::game {

void RegisterComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // Each string repeats the spelling of its type, but nothing ties the two together. Renaming a
  // class leaves the literal as it was, and changing the literal means changing the templates that
  // use it. The list is alphabetical, which makes a gap or a duplicate easy to spot.
  registry.Add<AddressInputPop>("AddressInputPop");
  registry.Add<Avatar>("Avatar");
  registry.Add<BehaviourTools>("BehaviourTools");
  registry.Add<Bollon>("Bollon");
  registry.Add<ClickButtonScale>("ClickButtonScale");
  registry.Add<CoinExplode>("CoinExplode");
  registry.Add<CombineEffect>("CombineEffect");
  registry.Add<ContinuePop>("ContinuePop");
  registry.Add<DeemMissionGuidePop>("DeemMissionGuidePop");
  registry.Add<DeemMissionPop>("DeemMissionPop");
  registry.Add<DeemPop>("DeemPop");
  registry.Add<FirstRewardPop>("FirstRewardPop");
  registry.Add<FlyCoin>("FlyCoin");
  registry.Add<GameCtr>("GameCtr");
  registry.Add<GameEditor>("GameEditor");
  registry.Add<GameTips>("GameTips");
  registry.Add<GradePop>("GradePop");
  // NumberBoardPop::ShowHUD builds its labels from the Objects/HUD template and then asks each one
  // for this component.
  registry.Add<HUD>("HUD");
  registry.Add<InKindChoosePop>("InKindChoosePop");
  registry.Add<InKindPop>("InKindPop");
  registry.Add<LeaderBoardPop>("LeaderBoardPop");
  registry.Add<LoadingPop>("LoadingPop");
  registry.Add<MainPop>("MainPop");
  registry.Add<MarketPop>("MarketPop");
  registry.Add<Multi>("Multi");
  registry.Add<MultiReel>("MultiReel");
  registry.Add<NextNumberPop>("NextNumberPop");
  registry.Add<NormalADPop>("NormalADPop");
  // The shooter finds its two widgets by asking the nodes named Cube for this component, and the
  // hammer reads the struck cell from it.
  registry.Add<Number>("Number");
  registry.Add<NumberBoardPop>("NumberBoardPop");
  registry.Add<NumberCtr>("NumberCtr");
  // TouchCtr looks for this type among a cube's parents to tell the board's own cubes from the
  // shooter's widgets, so the hammer depends on it.
  registry.Add<NumberReel>("NumberReel");
  registry.Add<RandomPop>("RandomPop");
  registry.Add<RecordPop>("RecordPop");
  registry.Add<ResultPop>("ResultPop");
  registry.Add<RewardChoosePop>("RewardChoosePop");
  registry.Add<RulePop>("RulePop");
  registry.Add<SingleSkeleton>("SingleSkeleton");
  registry.Add<SkillBar>("SkillBar");
  registry.Add<SkinPop>("SkinPop");
  registry.Add<SkinSettingPop>("SkinSettingPop");
  registry.Add<SoundCtr>("SoundCtr");
  registry.Add<TomorrowGiftPop>("TomorrowGiftPop");
  // Its Awake publishes the handle behind TouchCtr::Instance, so a scene without this component
  // leaves the board with no pointer input.
  registry.Add<TouchCtr>("TouchCtr");
  registry.Add<UICtr>("UICtr");
  registry.Add<UtilsPop>("UtilsPop");
}

}  // namespace plinkora::game
