#include "platform/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace plinkora {
namespace {

// Above every window, so that no later sibling covers the open list.
constexpr int kListSortingOrder = 30'000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  Unfocus();
  options_ = std::move(options);
  ShowChoice();
}

void Dropdown::SetValue(int value) {
  if (Clamp(value) == value_) return;
  value_ = value;
  ShowChoice();
  onValueChanged.Raise(value_);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
  if (focused()) {
    Unfocus();
  } else {
    Focus();
  }
}

void Dropdown::DeclareFields(Fields& fields) {
  Selectable::DeclareFields(fields);
  fields.Add("options", options_);
  fields.Add("value", value_);
  fields.Add("caption", caption_);
  fields.Add("list", list_);
  fields.Add("item", item_);
}

void Dropdown::Awake() {
  Selectable::Awake();
  if (item_) item_->SetActive(false);
  Close();
  ShowChoice();
}

void Dropdown::OnFocusChanged(bool focused) {
  if (focused) {
    Open();
  } else {
    Close();
  }
}

int Dropdown::Clamp(int value) const {
  return std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
}

void Dropdown::ShowChoice() {
  value_ = Clamp(value_);
  if (caption_) caption_->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Open() {
  auto& canvas = list_->GetOrAddComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kListSortingOrder);

  Node& column = *item_->parent();
  if (column.GetComponent<LayoutGroup>() == nullptr) column.AddComponent<ColumnLayout>();
  column.GetOrAddComponent<SizeFitter>().SetAxes(false, true);
  for (int index = 0; index < std::ssize(options_); ++index) AddRow(index);
  list_->SetActive(true);
}

void Dropdown::AddRow(int index) {
  Node& row = item_->Clone(item_->parent());
  rows_.emplace_back(row);
  if (auto* label = row.GetComponentInChildren<Text>()) label->SetText(options_[index]);
  row.GetOrAddComponent<Button>().onClick.Subscribe(*this, [this, index] {
    Unfocus();
    SetValue(index);
  });
  row.SetActive(true);
}

void Dropdown::Close() {
  if (list_) list_->SetActive(false);
  for (const Handle<Node>& row : std::exchange(rows_, {})) {
    if (row) row->Destroy();
  }
}

}  // namespace plinkora
