#pragma once

#include <string>
#include <string_view>

#include "game/board/player/skill_kind.h"
#include "game/board/rules/cube_message.h"
#include "platform/media/sprite.h"

namespace plinkora {
class Node;
}

// What the popups that hand out prizes have in common.
namespace plinkora::game {

// Cents as play money of the player's region, with its currency symbol.
std::string CashText(int cents);
// The product, held within what a balance can be.
int MultiplyAmount(int amount, int multiple);

// Pays a prize of play money, `multiple` times over. A prize above 0 counts as a cash reward even
// when the wheel's multiple leaves nothing to pay, and those raise the cap on later ones.
void PayCashReward(int cents, int multiple = 1);
// Adds uses of a skill and shows the new count on the board.
void PaySkill(SkillKind skill, int uses);

// What templates call the child that stands for a skill.
std::string_view SkillNodeName(SkillKind skill);
// Of the three skills' children of `icons`, shows only this one's.
void ShowSkillIcon(const Node& icons, SkillKind skill);

// The picture of a skin. The tables come from the backend and may name a skin that this build has
// no picture of; that one gets the general skin icon.
SpriteRef SkinPicture(int skinId);

// The highest cube the player has ever made; before the first merge it reads "0".
CubeMessage RecordCube();

// A queued popup has closed: the next one may open, or the board goes on.
void ResumeRewardQueue();

}  // namespace plinkora::game
