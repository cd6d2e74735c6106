#pragma once

#include "framework/runtime/collections/ex_list.h"
#include "framework/ui/windows/bu_controller.h"

namespace plinkora::framework {

// Keeps each layer's stack of windows, and gives them the sorting order and depth of their place.
class WindowOrderHelper {
 public:
  // Oldest first.
  using Stack = ExList<WindowRef>;

  static constexpr int kMaxUICount = 10;
  // From one order index to the next.
  static constexpr int kZGap = 300;
  static constexpr int kOrderGap = 10;
  static constexpr UViewLayer kLastLayer = UViewLayer::Screen2;

  static void Init();
  static void Clear();

  // Puts the window on top of its layer. When that is full of other windows, throws a
  // VeGameException and changes nothing.
  static void Register(BUController& window);
  static void MoveToUp(BUController& window);
  static void Remove(const BUController& window);
  static void GenViewOrder(BUController& window);
  // Renumbers a stack from 0 if its top has reached the last index of the layer, and says so.
  static bool RelayoutUI(const Stack& stack);

  static bool IsViewShowInLayer(UViewLayer layer) { return GetTopUI(layer) != nullptr; }
  // Null when there is no window.
  static BUController* GetTopUI(UViewLayer layer);
  static BUController* GetTopUI();

  static int GetLayerValue(UViewLayer layer) { return static_cast<int>(layer); }
  static UViewLayer GetBaseLayer(UViewLayer layer);
  // How far the layer is from its base layer.
  static int GetLayerGap(UViewLayer layer);
  static int GetLayerBaseCanvasOrder(UViewLayer layer);
  // The depth of the node of the layer's group, and that node.
  static int GetLayerBaseZPos(UViewLayer layer);
  static Node* GetLayerParent(UViewLayer layer);
};

// Passes a window's sorting order and depth on to its object.
class WindowRefreshHelper {
 public:
  // Only if they have changed, and not before there is an object.
  static void Refresh(BUController& window);
  // An object without a canvas of its own has no sorting order.
  static void RefreshOrder(BUController& window);
  static void RefreshZIndex(const BUController& window);
};

}  // namespace plinkora::framework
