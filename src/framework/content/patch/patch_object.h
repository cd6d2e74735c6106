#pragma once

#include <string>

#include "framework/runtime/core/ve_game_action.h"
#include "framework/runtime/core/web_request_operation.h"

namespace plinkora::framework {

enum class PatchState { None, Prepare, Downloading, Complete };

// One bundle to fetch from the patch server into the patch folder. It is pooled by the
// PatchManager: set it up before the next frame, and do not keep it after its completion.
class PatchObject : public Owner {
 public:
  PatchObject& SetAbName(std::string name);
  PatchObject& SetIndex(int index);
  PatchObject& SetPropress(VeGameAction<int, float> progress);
  // Runs once the download has ended, whether the file was stored or not; see accepted().
  PatchObject& SetComplete(VeGameAction<int> complete);

  void StartDownload();
  void Init();
  void Dispose();
  void GenDownloadUrl();
  void ProgressData(float fraction);
  // Null when every attempt failed.
  void DownloadComplete(const std::string* bytes);

  const std::string& abName() const { return mAbName; }
  const std::string& downloadUrl() const { return mDownloadUrl; }
  int index() const { return mIndex; }
  // The file matched the version list and is in the patch folder.
  bool accepted() const { return accepted_; }

  PatchState state = PatchState::None;

 private:
  // Why the bytes cannot be taken, or empty when they can.
  std::string Reject(const std::string* bytes) const;

  std::string mAbName;
  std::string mDownloadUrl;
  Handle<WebRequestOperation> mWebRequest;
  VeGameAction<int, float> mProgress;
  VeGameAction<int> mComplete;
  int mIndex = 0;
  bool accepted_ = false;
};

}  // namespace plinkora::framework
