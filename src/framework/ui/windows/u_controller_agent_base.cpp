/*
 * Fills an agent's look-up tables from the component items of a registry, and passes on the
 * controller's nodes once one is bound.
 */
#include "framework/ui/windows/u_controller_agent_base.h"

#include "framework/runtime/util/gui_universal_comp.h"
#include "framework/ui/windows/bu_controller.h"

namespace plinkora::framework {

void UControllerAgentBase::Register(BUController& controller, IULoadData& loadData,
                                    GUIUniversalComp* registry) {
  mLoadedData = loadData;
  mController = &controller;
  mUniversalComp = registry ? registry : &controller.sceneObject->AddComponent<GUIUniversalComp>();

  // Binding again starts from empty tables, since names left from the previous object would count
  // as duplicates in Add.
  mComps.Clear();
  mCompsList.Clear();
  for (const UIResourceComponentItem& item : mUniversalComp->resources.componentItems) {
    // A sprite-only item is added with a null node.
    if (item.value || item.sprite) mComps.Add(item.key, item.value);
    if (!item.values.empty()) mCompsList.Add(item.key, item.values);
  }
}

Node* UControllerAgentBase::sceneObject() const {
  return mController ? mController->sceneObject.get() : nullptr;
}

Node* UControllerAgentBase::rectTransform() const {
  return mController ? mController->rectTransform() : nullptr;
}

}  // namespace plinkora::framework
