#pragma once

#include "platform/scene/node.h"

namespace plinkora::framework {

// The base of the framework's own controls, with hooks for being shown and hidden.
class UControl : public Component {
 public:
  void SetActive(bool show) {
    node().SetActive(show);
    if (show) {
      OnShow();
    } else {
      OnHide();
    }
  }

  virtual void Init() {}

 protected:
  virtual void OnDispose() {}
  virtual void OnShow() {}
  virtual void OnHide() {}

  void OnDestroy() override { OnDispose(); }
};

}  // namespace plinkora::framework
