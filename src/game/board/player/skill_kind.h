#pragma once

#include <array>

namespace plinkora::game {

// The numbers appear in sprite paths and popup arguments.
enum class SkillKind { Wild = 1, Refresh = 2, Hammer = 3 };

inline constexpr std::array kSkillKinds{SkillKind::Wild, SkillKind::Refresh, SkillKind::Hammer};

}  // namespace plinkora::game
