/*
 * Turns one line of a playtest script into an action on a headless game or a look at its state,
 * and the outcome into JSON. Execute hands the line to Dispatch, which finds the command in a
 * table, checks its argument and calls its function; an exception on the way becomes an error
 * answer. Commands that name a node look it up afresh through FindNode, so no node pointer is kept
 * from one line to the next.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/board/view/touch_ctr.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"

namespace plinkora::playtest {
namespace {

// About 115 days.
constexpr double kMaxWaitSeconds = 1e7;

// Turns FindNode's null into an exception, which Execute reports, so that commands can use the
// node unchecked.
Node& RequireNode(std::string_view path) {
  Node* node = FindNode(path);
  if (node == nullptr) throw std::runtime_error(fmt::format("no node \"{}\"", path));
  return *node;
}

// Calls `visit` for the node and all under it that are active, parents first.
template <class Visit>
void ForEachActive(const Node& node, const Visit& visit) {
  // Returning here leaves out the whole subtree, not just this node.
  if (!node.activeInHierarchy()) return;
  visit(node);
  for (const auto& child : node.children()) ForEachActive(*child, visit);
}

// Lists popups in the order of the walk, leaving out two panel types; the list is empty while
// there is no registry.
Json OpenPopups() {
  Json names = Json::array();
  const Handle<game::UICtr>& registry = EngineOwned<Handle<game::UICtr>>();
  if (!registry) return names;
  ForEachActive(registry->node(), [&names](const Node& node) {
    const auto* popup = node.GetComponent<game::PopUpBase>();
    if (popup != nullptr && popup->PopType() != game::GamePanel::MainPop &&
        popup->PopType() != game::GamePanel::NumberBoardPop) {
      names.push_back(node.name());
    }
  });
  return names;
}

// An input field goes before a text on the same node; a node with neither gives null.
Json TextOf(const Node& node) {
  if (const auto* field = node.GetComponent<InputField>()) return field->text();
  if (const auto* text = node.GetComponent<Text>()) return text->VisibleText();
  return nullptr;
}

// From the top left corner, as in a screenshot.
Json WindowRectOf(const Node& node) {
  const Screen& screen = Screen::Instance();
  const Rect world = node.WorldRect();
  const Rect area =
      Rect::Between(screen.WorldToScreen(world.min()), screen.WorldToScreen(world.max()));
  // World y grows upwards but the answer's y grows downwards: in a window 1280 high, an area from
  // y 100 to 300 gets the top 980.
  return {std::lround(area.x), std::lround(screen.size().y - area.max().y), std::lround(area.width),
          std::lround(area.height)};
}

Json Wait(HeadlessHost& host, std::string_view argument) {
  // Text that is no number becomes -1 and so fails the same range check as a negative wait. NaN
  // fails it too, as both comparisons are then false.
  const double seconds = ParseNumber<double>(argument).value_or(-1.0);
  const bool sensible = seconds >= 0.0 && seconds <= kMaxWaitSeconds;
  if (!sensible) throw std::runtime_error(fmt::format("cannot wait \"{}\" seconds", argument));
  host.Wait(seconds);
  return {};
}

Json State(HeadlessHost& /*host*/, std::string_view /*argument*/) {
  const Handle<game::TouchCtr>& touch = EngineOwned<Handle<game::TouchCtr>>();
  const Node* ad = World::Instance().Find("Ad");
  return {{"popups", OpenPopups()},
          {"locked", touch && touch->IsShot},
          {"ad", ad != nullptr && ad->activeInHierarchy()},
          {"errors", Log::Instance().exceptionCount()}};
}

// The host gets a point, the centre of the node's rectangle, and not the node itself, so a hidden
// node has to be refused here.
Json Tap(HeadlessHost& host, std::string_view path) {
  const Node& node = RequireNode(path);
  if (!node.activeInHierarchy()) throw std::runtime_error(fmt::format("\"{}\" is hidden", path));
  host.Tap(Screen::Instance().WorldToScreen(node.WorldRect().center()));
  return {};
}

// Unlike a tap, this also answers for a hidden node. A node without a control counts as not
// interactable.
Json DescribeNode(HeadlessHost& /*host*/, std::string_view path) {
  const Node& node = RequireNode(path);
  const auto* control = node.GetComponent<Selectable>();
  Json children = Json::array();
  for (const auto& child : node.children()) children.push_back(child->name());
  return {{"active", node.activeInHierarchy()},
          {"text", TextOf(node)},
          {"interactable", control != nullptr && control->enabled() && control->interactable()},
          {"children", children},
          {"rect", WindowRectOf(node)}};
}

Json Texts(HeadlessHost& /*host*/, std::string_view path) {
  Json texts = Json::array();
  ForEachActive(RequireNode(path), [&texts](const Node& node) {
    for (const Text* text : node.GetComponents<Text>()) {
      const std::string shown = text->VisibleText();
      // Leaves out texts that are disabled, fully transparent or empty, as none of them can be
      // seen.
      if (text->enabled() && text->color().a > 0.f && !shown.empty()) texts.push_back(shown);
    }
  });
  return {{"texts", texts}};
}

Json Type(HeadlessHost& host, std::string_view text) {
  // Queueing alone does not advance the game; the step after it does.
  Input::Instance().QueueText(std::string(text));
  host.Step();
  return {};
}

Json Key(HeadlessHost& host, std::string_view name) {
  // A letter key is named by its capital, whichever way the script spells it.
  Input::Instance().QueueKey(name.size() == 1 ? ToUpperAscii(name) : std::string(name));
  host.Step();
  return {};
}

Json Get(HeadlessHost& /*host*/, std::string_view key) {
  const auto stored = StoredSettings::Instance().Get(key);
  const auto toJson = [](const auto& value) { return Json(value); };
  // The visit keeps the stored value's own type in the JSON; a key without a value gives null.
  return {{"value", stored ? std::visit(toJson, *stored) : Json()}};
}

Json Screenshot(HeadlessHost& host, std::string_view file) {
  // A relative path is taken from the directory the program runs in.
  host.SaveScreenshot(std::filesystem::absolute(file));
  return {};
}

struct Command {
  std::string_view name;
  // Empty when it takes none.
  std::string_view argument;
  // Gives the members of the answer besides "ok", or null for none.
  Json (*run)(HeadlessHost&, std::string_view);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", Wait},      {"state", "", State},     {"tap", "PATH", Tap},
    {"node", "PATH", DescribeNode}, {"texts", "PATH", Texts}, {"type", "TEXT", Type},
    {"key", "NAME", Key},           {"get", "KEY", Get},      {"screenshot", "FILE", Screenshot},
};

Json Dispatch(HeadlessHost& host, std::string_view line) {
  // Scripts with Windows line ends leave a carriage return after getline.
  if (line.ends_with('\r')) line.remove_suffix(1);
  // Without a blank, find gives npos and the whole line is the name. For "state" the argument then
  // starts at min(5, 6) = 5, which is the empty end of the line and not past it.
  const std::string_view name = line.substr(0, line.find(' '));
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) {
    throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
  }

  // Blanks around typed text are part of it.
  std::string_view argument = line.substr(std::min(line.size(), name.size() + 1));
  if (command->run != Type) argument = Trim(argument);
  // Refuses both a missing argument and one given to a command that takes none.
  if (argument.empty() != command->argument.empty()) {
    throw std::runtime_error(fmt::format("usage: {} {}", name, command->argument));
  }
  return command->run(host, argument);
}

}  // namespace

Json Execute(HeadlessHost& host, std::string_view line) {
  try {
    Json answer{{"ok", true}};
    // A null result, as from a tap, leaves the answer at just "ok".
    if (const Json members = Dispatch(host, line); !members.is_null()) answer.update(members);
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

// Searches breadth first, which is what makes the shallowest match win. Inactive nodes are
// searched too.
Node* FindNode(std::string_view path) {
  const size_t slash = path.find('/');
  std::deque<Node*> queue;
  for (const auto& top : World::Instance().topNodes()) queue.push_back(top.get());
  for (; !queue.empty(); queue.pop_front()) {
    Node& node = *queue.front();
    if (node.name() == path.substr(0, slash)) {
      // For "A/B", an A without a B below it is passed over and the search goes on, even into that
      // A's own children.
      Node* found = slash == std::string_view::npos ? &node : node.Find(path.substr(slash + 1));
      if (found != nullptr) return found;
    }
    for (const auto& child : node.children()) queue.push_back(child.get());
  }
  return nullptr;
}

}  // namespace plinkora::playtest
