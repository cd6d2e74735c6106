#pragma once

#include <string>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/module_hub.h"
#include "platform/io/bundle_asset.h"

namespace plinkora::framework {

// Translates the framework's texts into the device's language. Keys are written in a default
// language and show as they are until a table has loaded, and wherever it has no entry.
class LanguageManager final : public VeGameModule {
 public:
  // The Thing module that holds one text file for each language, named as in "en_us".
  static constexpr const char* kModuleName = "lang";

  const std::string& Get(const std::string& key) const;
  // Loads the table of the device's language.
  void UseMultiLang();
  // Entries "key = text", separated by ';'. Null when the language has no file.
  void ParseLangText(const BundleAssetRef& text);

  const std::string& language() const { return mLanguage; }
  const std::string& langPrefix() const { return mLangPrefix; }
  int count() const { return mDic.Count(); }

  static std::string ToPrefix(const std::string& language);

 private:
  std::string mLanguage;
  std::string mLangPrefix;
  ExDictionary<std::string, std::string> mDic;
};

}  // namespace plinkora::framework
