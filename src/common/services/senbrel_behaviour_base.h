#pragma once

#include "common/services/senbrel_base.h"
#include "platform/scene/behaviour.h"

namespace plinkora::common {

// A SenbrelBase that lives on a node.
class SenbrelBehaviourBase : public Behaviour, public SenbrelBase {
 protected:
  SenbrelBehaviourBase() = default;
};

}  // namespace plinkora::common
