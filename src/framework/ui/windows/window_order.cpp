/*
 * Turns a window's layer and its place in that layer's stack into a canvas order and a depth.
 * PutOnTop assigns an order index, GenViewOrder derives both numbers and marks the window dirty,
 * and WindowRefreshHelper::Refresh later writes them to the scene object. Indexes only climb as
 * windows come and go, until RelayoutUI numbers the stack from 0 again. Init has to run before
 * Register or MoveToUp, and again after Clear, because both look their stack up with at().
 */
#include "framework/ui/windows/window_order.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "framework/content/transform_hub.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/util/enum_util.h"
#include "platform/core/engine_owned.h"
#include "platform/ui/canvas.h"

namespace plinkora::framework {
namespace {

using Stack = WindowOrderHelper::Stack;

// GroupOf divides by this, so it has to match the grouping in UViewLayer.
constexpr int kLayersPerGroup = 3;

struct LayerGroup {
  UViewLayer base;
  int z;
  Handle<Node> TransformHub::*node;
};

// Listed in the order of the enum, because GroupOf computes the index. Neighbours lie 9,000 apart,
// which is 3 layers times kMaxUICount 10 times kZGap 300.
constexpr LayerGroup kGroups[] = {
    {UViewLayer::Bottom, 33'000, &TransformHub::bottomUI},
    {UViewLayer::Middle, 24'000, &TransformHub::middleUI},
    {UViewLayer::Top, 15'000, &TransformHub::topUI},
    {UViewLayer::Screen, 6'000, &TransformHub::screenUI},
};

// A value that is no layer counts to the first group.
const LayerGroup& GroupOf(UViewLayer layer) {
  // Keeps the index below within the table: a value of 13 would give (13 - 1) / 3 = 4, one past
  // the end. Middle2 is 6 and gives 5 / 3 = 1, the Middle group.
  if (layer < UViewLayer::Bottom || layer > WindowOrderHelper::kLastLayer) return kGroups[0];
  return kGroups[(static_cast<int>(layer) - 1) / kLayersPerGroup];
}

struct LayerStacks {
  std::map<UViewLayer, Stack> sOrderDic;
};

std::map<UViewLayer, Stack>& Stacks() { return EngineOwned<LayerStacks>().sOrderDic; }

void PutOnTop(Stack& stack, BUController& window) {
  // Taken from the top window and not from the count, because Remove leaves gaps. With indexes 0,
  // 2 and 5 in the stack the next one is 6.
  window.orderIndex = stack.empty() ? 0 : stack.back()->orderIndex + 1;
  // Holds the window while Remove erases it, since the stack's reference may be the last one.
  const WindowRef kept = window.shared_from_this();
  WindowOrderHelper::Remove(window);
  stack.push_back(kept);
  WindowOrderHelper::GenViewOrder(window);
}

}  // namespace

void WindowOrderHelper::Init() {
  // Stacks that exist already keep their windows, because try_emplace leaves a present key alone.
  EnumUtil::ForEach<UViewLayer>([](UViewLayer layer) { Stacks().try_emplace(layer); });
}

void WindowOrderHelper::Clear() { Stacks().clear(); }

void WindowOrderHelper::Register(BUController& window) {
  Stack& stack = Stacks().at(window.layer());
  if (stack.Contains(window.shared_from_this())) {
    MoveToUp(window);
    return;
  }
  // Checked before anything is touched, so a refused window leaves the stack as it was.
  if (stack.Count() >= kMaxUICount) {
    QLogger::ToEx(fmt::format("Your UI Count Is Limit To {0}", kMaxUICount));
  }
  PutOnTop(stack, window);
  // Windows that take turns to open and close climb too, and must not reach the next layer.
  if (window.orderIndex >= kMaxUICount) RelayoutUI(stack);
}

void WindowOrderHelper::MoveToUp(BUController& window) {
  Stack& stack = Stacks().at(window.layer());
  const WindowRef moved = window.shared_from_this();
  if (stack.empty()) {
    stack.push_back(moved);
  } else if (stack.Contains(moved) && stack.back() != moved) {
    PutOnTop(stack, window);
    // A renumbering has already refreshed the initialised windows, so only a plain move has to
    // refresh this one.
    if (!RelayoutUI(stack)) WindowRefreshHelper::Refresh(window);
  }
}

// From any layer, because a window may have been given another since it was registered.
void WindowOrderHelper::Remove(const BUController& window) {
  // The remaining windows keep their indexes; the gaps do no harm, since only the ascending order
  // counts.
  for (auto& [layer, stack] : Stacks()) {
    std::erase_if(stack, [&](const WindowRef& each) { return each.get() == &window; });
  }
}

void WindowOrderHelper::GenViewOrder(BUController& window) {
  window.isLayerDirty = true;
  // The third window of Middle has layer value 4 and index 2, which gives 4 * 10 * 10 + 2 * 10 =
  // 420. Index 10 would give 500, the first order of Middle1, and is why indexes must stay below
  // kMaxUICount.
  window.order = GetLayerBaseCanvasOrder(window.layer()) + window.orderIndex * kOrderGap;
  window.zIndex = (GetLayerGap(window.layer()) * kMaxUICount - window.orderIndex) * kZGap;
}

bool WindowOrderHelper::RelayoutUI(const Stack& stack) {
  // The top holds the highest index of the stack, so checking it is enough.
  if (stack.empty() || stack.back()->orderIndex < kMaxUICount - 1) return false;
  // The whole stack is numbered before the first refresh, so a hook that looks at another window
  // sees its final order.
  for (int index = 0; index < stack.Count(); ++index) {
    stack[index]->orderIndex = index;
    GenViewOrder(*stack[index]);
  }
  // Over a copy, because this runs the windows' hooks.
  for (const WindowRef& window : Stack(stack)) {
    if (window->isInit) WindowRefreshHelper::Refresh(*window);
  }
  return true;
}

BUController* WindowOrderHelper::GetTopUI(UViewLayer layer) {
  const auto found = Stacks().find(layer);
  return found == Stacks().end() ? nullptr : found->second.GetLast().get();
}

BUController* WindowOrderHelper::GetTopUI() {
  // The map is sorted by layer value, so walking it backwards meets the front layer first.
  const auto found = std::find_if(Stacks().rbegin(), Stacks().rend(),
                                  [](const auto& entry) { return !entry.second.empty(); });
  return found == Stacks().rend() ? nullptr : found->second.back().get();
}

UViewLayer WindowOrderHelper::GetBaseLayer(UViewLayer layer) { return GroupOf(layer).base; }

int WindowOrderHelper::GetLayerGap(UViewLayer layer) {
  return GetLayerValue(layer) - GetLayerValue(GetBaseLayer(layer));
}

int WindowOrderHelper::GetLayerBaseCanvasOrder(UViewLayer layer) {
  return GetLayerValue(layer) * kMaxUICount * kOrderGap;
}

int WindowOrderHelper::GetLayerBaseZPos(UViewLayer layer) { return GroupOf(layer).z; }

Node* WindowOrderHelper::GetLayerParent(UViewLayer layer) {
  return (TransformHub::Instance().*GroupOf(layer).node).get();
}

void WindowRefreshHelper::Refresh(BUController& window) {
  // A window without an object stays dirty, so its numbers are applied by the first refresh after
  // it has one.
  if (!window.HasSceneObject() || !window.isLayerDirty) return;
  RefreshOrder(window);
  RefreshZIndex(window);
  window.isLayerDirty = false;
}

void WindowRefreshHelper::RefreshOrder(BUController& window) {
  auto* canvas = window.sceneObject->GetComponent<Canvas>();
  // The depth is still applied by the caller, but OnOrderChange is not called.
  if (canvas == nullptr) return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(window.order);
  window.OnOrderChange();
}

void WindowRefreshHelper::RefreshZIndex(const BUController& window) {
  window.sceneObject->SetLocalZ(static_cast<float>(window.zIndex));
}

}  // namespace plinkora::framework
