/*
 * Shows the address form and, once its text fields are filled, moves the gift flow on to delivery.
 * Confirm runs the check, starts the first stage through InKindCtr and swaps the form for the
 * progress popup.
 */
#include "game/screens/inkind/address_input_pop.h"

#include "game/board/shell/tip_ctr.h"
#include "game/screens/inkind/in_kind_ctr.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/core/log.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"

namespace plinkora::game {
namespace {

// In the order in which they are checked, which is their order on the form.
constexpr std::string_view kFields[] = {"FullName", "PhoneNumber", "Address", "City", "ZipCode"};

}  // namespace

void AddressInputPop::InitEventListener() {
  SetEventListener("Close", [this] { HidePanel(); });
  SetEventListener("Confirm", [this] { DoConfirm(); });
}

void AddressInputPop::Show() {
  PopUpBase::Show();
  InitPanel();
}

void AddressInputPop::InitPanel() {
  auto& states = node().At<Dropdown>("State");
  // The names are appended to the template's own options on the first opening only; doing it again
  // would list them twice. StateName must be filled by then.
  if (!std::exchange(statesAdded_, true)) {
    std::vector<std::string> options = states.options();
    const std::vector<std::string>& names = InKindCtr::Instance().StateName;
    options.insert(options.end(), names.begin(), names.end());
    states.SetOptions(std::move(options));
  }
  states.SetValue(0);
}

bool AddressInputPop::CheckAddress() const {
  for (const std::string_view field : kFields) {
    // Only emptiness counts, so a single space passes. The state list is not checked. The field's
    // node name goes into the toast as it is, as in "Please input your ZipCode".
    if (node().At<InputField>(field).text().empty()) {
      TipCtr::Instance().DoGameTip("Please input your " + std::string(field));
      return false;
    }
  }
  return true;
}

void AddressInputPop::DoConfirm() {
  if (!CheckAddress()) return;
  // Comes before the progress popup is shown, which reads the state as it opens and would
  // otherwise still show the wait.
  InKindCtr::Instance().StartInKindStep();
  HidePanel();
  UICtr::Instance().Show(GamePanel::InKindPop);
  // The choice's number only; nothing that was typed.
  Log::Debug("address form confirmed, state " +
             std::to_string(node().At<Dropdown>("State").value()));
  ClearFields();
}

void AddressInputPop::ClearFields() {
  for (const std::string_view field : kFields) node().At<InputField>(field).SetText({});
}

}  // namespace plinkora::game
