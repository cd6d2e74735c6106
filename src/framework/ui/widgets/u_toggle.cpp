/*
 * Runs an on/off switch, and a group that links several of them. A click flips the toggle's state
 * and ends in Report. Without a group the toggle shows the new state and calls its own callback;
 * with one, the group switches the other toggles off and calls the group's callback instead.
 */
#include "framework/ui/widgets/u_toggle.h"

#include <utility>

#include "framework/ui/listeners/click_listeners.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {

UToggle& UToggle::Init(framework::OnToggleClick onValueChanged) {
  // A second subscription would make one click flip the state twice, back to where it was.
  if (mInit) return *this;
  node().SetActive(true);
  mBackground = node().At("Background");
  mForeground = node().At("Foreground");
  UClickListener::Get(node()).onSingleClick.Subscribe(*this, [this] { OnToggleClick(); });
  if (const Node* parent = node().parent()) mGroup = parent->GetComponent<UToggleGroup>();
  index = node().SiblingIndex();
  Show(isToggleOn);
  mInit = true;
  mOnValueChanged = std::move(onValueChanged);
  return *this;
}

UToggle& UToggle::Set(bool on, bool raiseEvent) {
  Show(on);
  if (raiseEvent) Report();
  return *this;
}

void UToggle::OnToggleClick() {
  isToggleOn = !isToggleOn;
  if (!mGroup) Show(isToggleOn);
  Report();
}

void UToggle::DeclareFields(Fields& fields) {
  UControl::DeclareFields(fields);
  fields.Add("isToggleOn", isToggleOn);
}

void UToggle::Show(bool on) {
  isToggleOn = on;
  if (mForeground) mForeground->SetActive(on);
  if (mBackground) mBackground->SetActive(!on);
}

void UToggle::Report() {
  if (mGroup) {
    mGroup->OnToggleChanged(*this);
  } else if (mOnValueChanged) {
    mOnValueChanged(index, isToggleOn);
  }
}

UToggleGroup& UToggleGroup::Init(ToggleGroupType type, OnToggleClick onValueChanged) {
  if (mInit) return *this;
  mToggleList.clear();
  for (const Node* child : node().ListChildren()) {
    if (auto* toggle = child->GetComponent<UToggle>()) {
      // Without an argument this is UControl::Init, which UToggle does not override, so it sets up
      // neither the click nor the child nodes.
      toggle->Init();
      mToggleList.emplace_back(toggle);
    }
  }
  mToggleType = type;
  mOnValueChanged = std::move(onValueChanged);
  mInit = true;
  return *this;
}

UToggleGroup& UToggleGroup::SelectFirst() {
  // Reports nothing, and throws std::out_of_range when the list is empty.
  NotifyOn(0, false);
  return *this;
}

void UToggleGroup::NotifyOn(int index, bool forceEvent) {
  UToggle& toggle = *mToggleList.at(index);
  toggle.RawOn();
  if (forceEvent) Report(toggle);
}

void UToggleGroup::HandleMenuMode(UToggle& toggle) {
  for (const Handle<UToggle>& other : mToggleList) {
    // RawOff does not report, so switching the others off cannot lead back into this method.
    if (other && other.get() != &toggle) other->RawOff();
  }
  Report(toggle);
}

void UToggleGroup::OnToggleChanged(UToggle& toggle) {
  if (mToggleType == ToggleGroupType::Menu) HandleMenuMode(toggle);
}

void UToggleGroup::Report(const UToggle& toggle) const {
  if (mOnValueChanged) mOnValueChanged(toggle.index, toggle.isOn());
}

}  // namespace plinkora::framework
