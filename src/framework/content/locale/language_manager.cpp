/*
 * Loads a text table for the device's language and looks translations up in it. UseMultiLang works
 * out the file name and asks the thing module for it; ParseLangText receives the answer, rebuilds
 * the dictionary and lets the module go. Get can be called at any time, since a key without an
 * entry is returned as its own text.
 */
#include "framework/content/locale/language_manager.h"

#include <algorithm>

#include "framework/content/things/thing_manager.h"
#include "framework/runtime/core/ve_game_exception.h"
#include "framework/runtime/telemetry/plugin_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/strings.h"

namespace plinkora::framework {
namespace {

// Keeps empty pieces: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece. The
// pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace

LanguageManager& ModuleHub::Lang() { return Get<LanguageManager>(); }

// The result refers either to the table's entry or to the caller's own key. A key passed as a
// temporary must not be outlived by the result, and reloading the table ends references to its
// entries.
const std::string& LanguageManager::Get(const std::string& key) const {
  const std::string* found = mDic.Find(key);
  return found ? *found : key;
}

// For example, "en-US" becomes "en_us".
std::string LanguageManager::ToPrefix(const std::string& language) {
  std::string prefix = language;
  std::ranges::transform(prefix, prefix.begin(), [](unsigned char each) {
    return each == '-' ? '_' : static_cast<char>(std::tolower(each));
  });
  return prefix;
}

void LanguageManager::UseMultiLang() {
  mLanguage = ModuleHub::Plugin().GetLanguage();
  // Set before the request, which uses it as the asset name; the warning about a missing file
  // prints it too.
  mLangPrefix = ToPrefix(mLanguage);
  QLogger::Line("VB__Lang=" + mLanguage);
  try {
    ModuleHub::Thing().GetThingText(
        kModuleName, mLangPrefix,
        VeGameAction<BundleAssetRef>(*this, [this](BundleAssetRef text) { ParseLangText(text); }));
  } catch (const VeGameException&) {
    // A language that cannot even be asked for leaves the keys as they are.
  }
}

void LanguageManager::ParseLangText(const BundleAssetRef& text) {
  // Emptied even when no file came, so the previous language's texts do not linger and keys show
  // instead.
  mDic.Clear();
  if (text) {
    for (const std::string_view piece : Split(text->text, ';')) {
      const auto parts = Split(piece, '=');
      // In "yes = Oui;no=Non;" the empty last piece has one part and is skipped. So is "a=b=c"
      // with three, so neither a key nor a text can contain "=" or ";". The strings are copied
      // because the views point into the asset.
      if (parts.size() == 2) mDic.Add(std::string(Trim(parts[0])), std::string(Trim(parts[1])));
    }
  } else {
    QLogger::Warning("VB__Lang has no file for " + mLangPrefix);
  }
  // Runs with or without a file, and only after the entries have been copied out.
  ModuleHub::Thing().DelThing(kModuleName);
}

}  // namespace plinkora::framework
