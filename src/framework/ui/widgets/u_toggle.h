#pragma once

#include <functional>
#include <vector>

#include "framework/ui/widgets/u_control.h"

namespace plinkora::framework {

using OnToggleClick = std::function<void(int index, bool on)>;

enum class ToggleGroupType { Menu = 1 };

class UToggleGroup;

// Shows its child "Foreground" while on and its child "Background" while off. Under a group it
// leaves both the showing and the reporting of a click to the group's owner.
class UToggle : public UControl {
 public:
  using UControl::Init;
  // Only the first call counts.
  UToggle& Init(framework::OnToggleClick onValueChanged);

  bool isOn() const { return isToggleOn; }
  UToggle& Set(bool on, bool raiseEvent);
  // Both set and show the state, and report nothing.
  void RawOn() { Show(true); }
  void RawOff() { Show(false); }
  void OnToggleClick();

  void DeclareFields(Fields& fields) override;

  bool isToggleOn = false;
  // Its place among its siblings when it was initialised.
  int index = 0;

 protected:
  void Awake() override { Init(); }

 private:
  void Show(bool on);
  void Report();

  framework::OnToggleClick mOnValueChanged;
  Handle<Node> mBackground;
  Handle<Node> mForeground;
  Handle<UToggleGroup> mGroup;
  bool mInit = false;
};

// Keeps at most one of its child toggles on. Each of them still needs its own `Init`.
class UToggleGroup : public UControl {
 public:
  using UControl::Init;
  // Only the first call counts.
  UToggleGroup& Init(ToggleGroupType type, OnToggleClick onValueChanged);

  UToggleGroup& SelectFirst();
  // By place in the list, and leaving the other toggles alone. Both throw std::out_of_range.
  void NotifyOn(int index, bool forceEvent);
  void NotifyOff(int index) { mToggleList.at(index)->RawOff(); }
  const std::vector<Handle<UToggle>>& GetList() const { return mToggleList; }

  // Switches every other toggle off, and reports this one.
  void HandleMenuMode(UToggle& toggle);
  void OnToggleChanged(UToggle& toggle);

 private:
  void Report(const UToggle& toggle) const;

  std::vector<Handle<UToggle>> mToggleList;
  OnToggleClick mOnValueChanged;
  ToggleGroupType mToggleType = ToggleGroupType::Menu;
  bool mInit = false;
};

}  // namespace plinkora::framework
