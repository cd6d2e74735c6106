#pragma once

#include <string>
#include <vector>

#include "framework/runtime/collections/ex_dictionary.h"
#include "platform/media/sprite.h"
#include "platform/scene/template.h"

namespace plinkora::framework {

class BUController;
class GUIUniversalComp;

// The assets of a UI module, by name; null for a name that it lacks.
class IULoadData : public Owner {
 public:
  virtual ~IULoadData() = default;

  virtual TemplateRef GetTemplate(const std::string& name) const = 0;
  virtual SpriteRef GetSprite(const std::string& name) const = 0;
  virtual TextureRef GetTexture(const std::string& name) const = 0;
};

// Finds the parts of a window by the names that its template gives them. A subclass can offer them
// as members of its own.
class UControllerAgentBase {
 public:
  virtual ~UControllerAgentBase() = default;

  // Binds to a new object of the window, and gives it a registry if `registry` is null. Throws
  // std::invalid_argument for a name that the registry uses twice.
  void Register(BUController& controller, IULoadData& loadData, GUIUniversalComp* registry);

  // All three give null when there is nothing of that kind under the name.
  Node* Get(const std::string& name) const { return mComps.GetOrDefault(name).get(); }
  template <class T>
  T* Get(const std::string& name) const {
    const Node* node = Get(name);
    return node ? node->GetComponent<T>() : nullptr;
  }
  const std::vector<Handle<Node>>* GetList(const std::string& name) const {
    return mCompsList.Find(name);
  }

  // Null until it has been bound.
  Node* sceneObject() const;
  Node* transform() const { return sceneObject(); }
  Node* rectTransform() const;
  GUIUniversalComp* mono() const { return mUniversalComp.get(); }
  // Null again once the module has been unloaded.
  IULoadData* loadData() const { return mLoadedData.get(); }

 private:
  Handle<IULoadData> mLoadedData;
  // It owns this agent.
  BUController* mController = nullptr;
  ExDictionary<std::string, Handle<Node>> mComps;
  ExDictionary<std::string, std::vector<Handle<Node>>> mCompsList;
  Handle<GUIUniversalComp> mUniversalComp;
};

}  // namespace plinkora::framework
