/*
 * Moves a module's record from sLoadingModule to sLoadedModule as its assets arrive. Load queues
 * the window on a pending record, serves it from a finished one, or starts the request;
 * OnAssetOver then gives the queued windows their objects and ends the load. Unload drops the
 * record and the bundle together once no sibling needs them, so an answer that comes later finds
 * no record and is discarded.
 */
#include "framework/ui/windows/window_load_helper.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/util/gui_universal_comp.h"
#include "framework/runtime/util/trans_util.h"
#include "framework/ui/windows/window_factory_helper.h"
#include "framework/ui/windows/window_order.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

using Records = ExDictionary<std::string, std::shared_ptr<ULoadData>>;

// A module's name is in at most one of the two.
struct ModuleRecords {
  // Filled by Load before the request goes out, and emptied by OnAssetOver or Unload.
  Records sLoadingModule;
  Records sLoadedModule;
};

ModuleRecords& Modules() { return EngineOwned<ModuleRecords>(); }

// Copies the pointer before the entry goes, so the record outlives its removal from the map. The
// result is null when the name has no entry.
std::shared_ptr<ULoadData> Take(Records& records, const std::string& name) {
  std::shared_ptr<ULoadData> record = records.GetOrDefault(name);
  records.Remove(name);
  return record;
}

// Another window of the module still shows its assets, or waits for them.
bool IsModuleNeeded(const BUController& closing) {
  const std::string name = closing.uiName();
  const ULoadData* loading = Modules().sLoadingModule.GetOrDefault(name).get();
  return std::ranges::any_of(
      WindowFactoryHelper::FindModules(closing), [&](const WindowRef& other) {
        // The closing window may still have its object at this point, and must not keep its own
        // module alive.
        if (other.get() == &closing) return false;
        return other->HasSceneObject() || (loading != nullptr && loading->IsWaiting(*other));
      });
}

IUITweenEffect* FindTween(const Node& object) {
  return object.childCount() > 0 ? object.Child(0).GetComponent<IUITweenEffect>() : nullptr;
}

}  // namespace

void WindowLoadHelper::Load(BUController& window, const WindowAction& loaded) {
  const std::string name = window.uiName();
  ModuleRecords& modules = Modules();
  if (ULoadData* loading = modules.sLoadingModule.GetOrDefault(name).get()) {
    // The request is already under way, so the window only joins the record and OnAssetOver serves
    // it with the others.
    loading->Add(window, loaded);
    return;
  }
  if (const std::shared_ptr<ULoadData> module = modules.sLoadedModule.GetOrDefault(name)) {
    // A window that still has its object keeps it; a second copy would leave the first one in the
    // scene without an owner.
    if (!window.HasSceneObject()) InstatiateUI(window, *module);
    SafeInvoke(loaded, window);
    return;
  }
  const std::shared_ptr<ULoadData> record = ULoadData::Get();
  record->Add(window, loaded);
  // The record is in the map before the request starts, because OnAssetOver looks it up there and
  // drops the bundle when it finds none.
  modules.sLoadingModule.Add(name, record);
  UIAssetSource::Instance().LoadAllAssets(UIAssetKind::Module, name, &OnAssetOver);
}

// Closing any one window of a module used to unload the module under its siblings.
void WindowLoadHelper::Unload(BUController& window) {
  // Set before the check below, so the window is reset even when its module stays for a sibling.
  window.state = ULifeState::None;
  if (IsModuleNeeded(window)) return;
  const std::string name = window.uiName();
  ModuleRecords& modules = Modules();
  if (auto record = Take(modules.sLoadingModule, name)) ULoadData::Release(std::move(record));
  if (auto record = Take(modules.sLoadedModule, name)) ULoadData::Release(std::move(record));
  UIAssetSource::Instance().DelBundle(UIAssetKind::Module, name);
}

void WindowLoadHelper::ClearData() {
  ULoadData::Clear();
  Modules().sLoadingModule.Clear();
  Modules().sLoadedModule.Clear();
}

// Every window that waits is answered, whatever goes wrong with one of them: a window left without
// an answer would wait for ever, and so would every later request for it.
void WindowLoadHelper::OnAssetOver(const UIAssetResponse& response) {
  ModuleRecords& modules = Modules();
  const std::shared_ptr<ULoadData> record = Take(modules.sLoadingModule, response.module);
  // The module was unloaded or the data cleared while the assets were on their way, so nobody
  // waits for this bundle.
  if (!record) {
    UIAssetSource::Instance().DelBundle(UIAssetKind::Module, response.module);
    return;
  }
  record->AddAssets(response);
  // Already counted as loaded before any window code runs, so a Load from inside that code takes
  // the finished record instead of requesting the module again.
  modules.sLoadedModule.Add(response.module, record);
  // Runs over a copy, because registering a window or preparing its tween may change the list.
  for (const WindowRef& window : ExList<WindowRef>(record->uiObjList)) {
    QLogger::Guard([&] { InstatiateUI(*window, *record); });
  }
  record->EndLoad();
  UIAssetSource::Instance().UnloadLink(UIAssetKind::Module, response.module);
}

// Without a template the window keeps no new object, yet the callers carry on and still answer it.
// The object is stored in the window before the agent and the tween see the window, so both can
// reach it.
void WindowLoadHelper::InstatiateUI(BUController& window, ULoadData& module) {
  Node* parent = WindowOrderHelper::GetLayerParent(window.layer());
  const std::string name = window.templateName();
  const TemplateRef found = module.GetTemplate(name);
  if (!found) {
    QLogger::Error("找不到预设 " + name);
    return;
  }
  Node& object = found->Instantiate(parent);
  object.SetActive(true);
  object.SetName(name);
  TransformExtension::Identify(object);
  window.sceneObject = object;

  if (window.agent) {
    window.agent->Register(window, module, object.GetComponent<GUIUniversalComp>());
  } else {
    QLogger::Error(window.name + " has no component registry");
  }
  TransUtil::SetLocalPositionX(object, BUController::kParkedX);
  // A template without children has no tween, and shows and hides at once.
  IUITweenEffect* tween = FindTween(object);
  window.SetTween(tween);
  if (tween != nullptr) {
    window.SwitchTween(true);
    tween->Init(window);
  }
}

void WindowLoadHelper::SafeInvoke(const WindowAction& callback, BUController& window) {
  if (callback) QLogger::Guard([&] { callback(window); });
}

}  // namespace plinkora::framework
