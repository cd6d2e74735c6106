/*
 * Drives a form of stock controls with simulated taps, drags, keys and text, then checks their
 * values and events. The fixture builds the form anew for each test and runs one frame before any
 * input. Type and Keys queue their input and step a frame, so its effect can be checked right
 * after they return. Record collects what an event reports, in order.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/engine_test.h"

namespace plinkora {
namespace {

using testing::ElementsAre;

// The controls are stacked so that they don't overlap while the dropdown is closed. Its list hangs
// from its lower edge and, once open, covers the button.
constexpr std::string_view kControls = R"({"name": "Form", "components": {"Canvas": {}},
 "children": [
  {"name": "Toggle", "position": [0, 500], "size": 80,
   "components": {"Image": {}, "Toggle": {"checkmark": "Tick"}}, "children": [{"name": "Tick"}]},
  {"name": "Slider", "position": [0, 400], "size": [400, 40],
   "components": {"Image": {}, "Slider": {"min": 10, "max": 30, "fill": "Fill", "handle": "Knob"}},
   "children": [{"name": "Fill", "stretch": 0}, {"name": "Knob", "size": 50}]},
  {"name": "Field", "position": [0, 300], "size": [300, 60],
   "components": {"Image": {}, "InputField": {"label": "Label", "placeholder": "Hint"}},
   "children": [
    {"name": "Hint"},
    {"name": "Label", "stretch": 10, "components": {"Text": {"align": "left", "richText": true}}}]},
  {"name": "Short", "position": [0, -300], "size": [300, 60],
   "components": {"Image": {}, "InputField": {"characterLimit": 4}}},
  {"name": "Dropdown", "position": [0, 200], "size": [300, 60],
   "components": {"Image": {}, "Dropdown": {
     "options": ["Red", "Green", "Blue"], "caption": "Caption", "list": "List", "item": "List/Item"}},
   "children": [
    {"name": "Caption", "components": {"Text": {}}},
    {"name": "List", "anchor": "bottom", "pivot": [0.5, 1], "size": [300, 0], "children": [
      {"name": "Item", "size": [300, 50], "components": {"Text": {}}}]}]},
  {"name": "Button", "position": [0, 50], "size": [300, 60],
   "components": {"Image": {}, "Button": {}}}]})";

class ControlsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    form_ = &Build(kControls);
    Step();
  }

  Node& form() { return *form_; }
  template <class T>
  void Record(Event<T>& event, std::vector<std::remove_cvref_t<T>>& values) {
    // The vector is captured by reference, so it must outlive the last event that fires.
    event.Subscribe(form(), [&values](T value) { values.push_back(value); });
  }
  void Type(std::string text) {
    Input::Instance().QueueText(std::move(text));
    Step();
  }
  void Keys(std::initializer_list<const char*> names) {
    // The keys are queued for one and the same frame, so a test can check that an earlier key
    // affects a later one.
    for (const char* name : names) Input::Instance().QueueKey(name);
    Step();
  }

 private:
  Node* form_ = nullptr;
};

TEST_F(ControlsTest, ButtonAndToggleAnswerOnlyWhileInteractable) {
  auto& button = form().At<Button>("Button");
  auto& toggle = form().At<Toggle>("Toggle");
  int clicks = 0;
  std::vector<bool> states;
  button.onClick.Subscribe(form(), [&] { ++clicks; });
  Record(toggle.onValueChanged, states);
  EXPECT_FALSE(form().At("Toggle/Tick").activeSelf());

  for (const bool interactable : {true, false}) {
    button.SetInteractable(interactable);
    toggle.SetInteractable(interactable);
    Tap(button.node());
    Tap(toggle.node());
  }
  // The toggle is already on, so nothing is reported. Had the tap on the locked toggle worked, it
  // would be off now and a second true would show up in the list.
  toggle.SetIsOn(true);

  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(states, ElementsAre(true));
  EXPECT_TRUE(form().At("Toggle/Tick").activeSelf());
}

TEST_F(ControlsTest, SliderFollowsThePointerWithinItsRange) {
  auto& slider = form().At<Slider>("Slider");
  std::vector<float> values;
  Record(slider.onValueChanged, values);

  const Vec2 middle = CenterOf(slider.node());
  Drag(middle, middle + Vec2(350.f, -200.f), 1);
  host().Tap(middle - Vec2(100.f, 0.f));

  // The track is 400 wide for the range 10 to 30. Its middle gives 20, the drag past the right end
  // is held at 30, and 100 left of the middle gives 10 + 20 * 100/400 = 15.
  EXPECT_THAT(values, ElementsAre(20.f, 30.f, 15.f));
  EXPECT_FLOAT_EQ(form().At("Slider/Fill").size().x, 100.f);
  // A quarter of the track is filled, so the knob stands at -200 + 100.
  EXPECT_FLOAT_EQ(form().At("Slider/Knob").localPosition().x, -100.f);
}

TEST_F(ControlsTest, DropdownOpensOverLaterSiblingsAndClosesOnAChoiceOrAPressOutside) {
  auto& dropdown = form().At<Dropdown>("Dropdown");
  Node& list = form().At("Dropdown/List");
  std::vector<int> choices;
  Record(dropdown.onValueChanged, choices);

  Tap(dropdown.node());
  EXPECT_FALSE(EventSystem::Instance().IsTyping());
  // The press outside closes the list without choosing, so the choices checked below hold one
  // entry.
  Tap(form().At("Toggle"));
  EXPECT_FALSE(list.activeSelf());

  Tap(dropdown.node());
  // The list starts at 200 - 30 = 170 and its rows are 50 high, so the third spans 70 to 20 and
  // takes the tap at 50.
  Tap(form().At("Button"));  // The third option covers it.
  EXPECT_THAT(choices, ElementsAre(2));
  EXPECT_EQ(form().At<Text>("Dropdown/Caption").text(), "Blue");
  EXPECT_FALSE(list.activeSelf());
  // The rows made for the options are gone and the item they were modelled on is left.
  EXPECT_EQ(list.childCount(), 1);
}

TEST_F(ControlsTest, InputFieldEditsByCharacter) {
  auto& field = form().At<InputField>("Field");
  // No field has the focus yet, so this text must be lost and not turn up later.
  Type("unheard");
  Tap(field.node());
  EXPECT_TRUE(EventSystem::Instance().IsTyping());
  EXPECT_TRUE(form().At("Field/Hint").activeSelf());

  // On an empty field these keys have nothing to remove and nowhere to go.
  Keys({"Backspace", "Delete", "Left", "Right"});
  // The characters take one to four bytes in UTF-8, so an edit that counted bytes would cut them
  // apart. The line break is dropped.
  Type("añ€\r\n😀z");
  EXPECT_EQ(field.text(), "añ€😀z");
  // Left and Backspace remove the emoji, then Home, Right and Delete remove the ñ. That leaves
  // "a€z" with the caret after the a, where the é goes in.
  Keys({"Left", "Backspace", "Home", "Right", "Delete"});
  Type("é");
  Keys({"End"});
  Type("!");
  EXPECT_EQ(field.text(), "aé€z!");
  EXPECT_FALSE(form().At("Field/Hint").activeSelf());

  std::vector<std::string> submitted;
  Record(field.onSubmit, submitted);
  // Return submits and ends the editing, so the Backspace behind it changes nothing.
  Keys({"Return", "Backspace"});
  EXPECT_THAT(submitted, ElementsAre("aé€z!"));
  EXPECT_EQ(field.text(), "aé€z!");
}

TEST_F(ControlsTest, InputFieldCutsAPasteAtItsLimitAndKeepsWhatWasThere) {
  auto& field = form().At<InputField>("Short");
  std::vector<std::string> texts;
  Record(field.onValueChanged, texts);
  Tap(field.node());
  Type("xy");
  Keys({"Left"});
  // With the caret between x and y, the limit of 4 leaves room for two of the five. The next paste
  // finds no room and raises no event.
  Type("ñññññ");
  Type("more");
  EXPECT_THAT(texts, ElementsAre("xy", "xññy"));
}

TEST_F(ControlsTest, InputFieldKeepsLongTextAndItsCaretInsideAndShowsTagsAsText) {
  auto& field = form().At<InputField>("Field");
  auto& label = form().At<Text>("Field/Label");
  Tap(field.node());
  Type("<size=90>" + std::string(500, 'w') + "end");
  EXPECT_THAT(label.text(), testing::EndsWith("wend"));
  // The label is inset by 10 on both sides of a field 300 wide.
  EXPECT_LE(label.PreferredSize().x, 280.f);
  EXPECT_NEAR(label.node().At("Caret").localPosition().x, 125.f, 15.f);

  // A press places the caret in what is shown, and does not scroll.
  const std::string shown = label.text();
  host().Tap(CenterOf(field.node()) - Vec2(145.f, 0.f));
  // The text is plain ASCII and the label shows its end, so the difference in length is the number
  // of characters hidden on the left.
  EXPECT_EQ(field.caret(), field.text().size() - shown.size());
  EXPECT_EQ(label.text(), shown);

  Tap(form().At("Button"));
  // Without the focus the field shows its text from the start, and the caret node is gone.
  EXPECT_THAT(label.VisibleText(), testing::StartsWith("<size=90>w"));
  EXPECT_EQ(label.node().childCount(), 0);
}

TEST_F(ControlsTest, InputFieldLosesTheFocusWhenHiddenOrLocked) {
  auto& field = form().At<InputField>("Field");
  Tap(field.node());
  field.SetInteractable(false);
  // A locked field must neither keep the focus nor win it back by a tap.
  Tap(field.node());
  EXPECT_FALSE(EventSystem::Instance().IsTyping());

  Tap(form().At("Short"));
  // Hiding an ancestor is enough to end the typing, without waiting for a frame.
  form().SetActive(false);
  EXPECT_FALSE(EventSystem::Instance().IsTyping());
}

}  // namespace
}  // namespace plinkora
