#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/collections/ex_list.h"
#include "framework/ui/windows/bu_controller.h"
#include "framework/ui/windows/ui_asset_source.h"

namespace plinkora::framework {

// One UI module: the windows that wait for it while it loads, and afterwards its assets.
class ULoadData : public IULoadData {
 public:
  // The pool of records.
  static std::shared_ptr<ULoadData> Get();
  static void Release(std::shared_ptr<ULoadData> record);
  static void Clear();

  void Add(BUController& window, WindowAction loaded);
  // Sorts a loaded module's assets into the three maps. Of two of one name in one map the first is
  // kept, and the second logged.
  void AddAssets(const UIAssetResponse& response);
  // Whether the window is among those waiting.
  bool IsWaiting(const BUController& window) const;
  // Calls each waiting callback, in order of request, and logs what it throws.
  void EndLoad();
  void Reset();

  TemplateRef GetTemplate(const std::string& name) const override {
    return templates.GetOrDefault(name);
  }
  SpriteRef GetSprite(const std::string& name) const override { return sprite.GetOrDefault(name); }
  TextureRef GetTexture(const std::string& name) const override {
    return texture.GetOrDefault(name);
  }

  // Each waiting window once, in order of its first request.
  ExList<WindowRef> uiObjList;
  ExDictionary<std::string, TemplateRef> templates;
  ExDictionary<std::string, SpriteRef> sprite;
  ExDictionary<std::string, TextureRef> texture;

 private:
  std::vector<std::pair<WindowRef, WindowAction>> callback;
};

}  // namespace plinkora::framework
