/*
 * SetText swaps its argument for the table's entry before the base class gets it; Awake reuses
 * that path.
 */
#include "framework/ui/widgets/u_text.h"

#include "framework/content/locale/language_manager.h"
#include "framework/runtime/core/vellix_app.h"

namespace plinkora::framework {

void UText::SetText(std::string text) { Text::SetText(VellixApp::Lang().Get(text)); }

void UText::Awake() {
  Text::Awake();
  if (!text().empty()) SetText(text());
}

}  // namespace plinkora::framework
