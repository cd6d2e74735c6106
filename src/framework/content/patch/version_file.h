#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/ve_game_action.h"
#include "platform/core/handle.h"

namespace plinkora::framework {

class UpdaterManager;

// One line of a version list: a bundle name without extension, its content hash and its size.
struct VersionData {
  std::string abName;
  std::string md5Value;
  int64_t size = 0;
  bool needUpdate = false;
  bool isNewFile = false;
};

// Reads the version list of the patch server and the app's own, and marks what has changed.
// Both lists are mixed text; see ParseContent for the lines. Main thread only.
class VersionFile : public Owner {
 public:
  using Entries = ExDictionary<std::string, VersionData>;

  explicit VersionFile(UpdaterManager& updater) : mUpdater(updater) {}

  // The file name, the same on the server and at home.
  static std::string versionNameWithExt();

  // Does nothing while a check runs. Forgets the completion callbacks: add them afterwards.
  VersionFile& Check();
  VersionFile& OnComplete(const VeGameAction<>& callback);

  // Null when the server lists no such bundle.
  const VersionData* Find(const std::string& bundleName) const {
    return mServerData.Find(bundleName);
  }
  void HandleData(const VeGameAction<const VersionData&>& each) const;

  // Adds every entry line to the emptied map, in file order, up to the first malformed one. True
  // when the text was read whole: every line that is not blank was an entry.
  static bool ParseContent(const std::string& text, Entries& target);
  bool ParseNewVersion(const std::string& text) { return ParseContent(text, mServerData); }
  bool ParseOldVersion(const std::string& text) { return ParseContent(text, mLocalData); }

  // Stores the server's list as the app's own, so that the next check starts from it.
  bool SaveServerList() const;

  bool isLoading() const { return mIsLoading; }
  const Entries& serverData() const { return mServerData; }
  const Entries& localData() const { return mLocalData; }
  // The server's list was read whole in the last check, and may replace the app's own.
  bool hasServerList() const { return serverText_.has_value(); }

 private:
  void RequestServerVersionFile();
  void ReadLocalVersionFile();
  void UpdateDataCallback(const std::string& text);
  void ReadLocalComplete(const std::optional<std::string>& text);
  void LoadVersionComplete();
  void CompareData();
  void CompleteVersion();
  void CheckFinish();

  Entries mServerData;
  Entries mLocalData;
  int mFileCount = 2;
  bool mIsLoading = false;
  VeGameAction<> mComplete;
  UpdaterManager& mUpdater;
  // As it came, still mixed; none when it did not come whole.
  std::optional<std::string> serverText_;
};

}  // namespace plinkora::framework
