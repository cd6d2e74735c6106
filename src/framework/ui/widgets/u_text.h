#pragma once

#include <string>

#include "platform/ui/text.h"

namespace plinkora::framework {

// A text that shows the translation of what it is given, through the framework's language table.
// A key written in a template is translated when the text wakes; one that the table lacks shows
// as it is.
class UText : public Text {
 public:
  void SetText(std::string text) override;

 protected:
  void Awake() override;
};

}  // namespace plinkora::framework
