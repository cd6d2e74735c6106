#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/task_base.h"

namespace plinkora::framework {

// One pending read, and all who wait for it.
class IoData {
 public:
  using Content = std::optional<std::string>;
  using Callback = VeGameAction<const Content&>;

  // The pool of these records.
  static std::shared_ptr<IoData> Get();
  static void Release(std::shared_ptr<IoData> data);
  static void Clear();

  const std::string& path() const { return mPath; }
  IoData& SetPath(std::string path);
  IoData& AddCallback(const Callback& callback);
  void SetContent(std::string content);
  // A VeGameException from one callback is logged, and the others are still called.
  void InvokeCallback() const;

 private:
  std::string mPath;
  Content mContent;
  Callback mComplete;
};

// Reads the file of an IoData: a packaged one through the HTTP queue, any other from the disk.
class IoReadTask final : public TaskBase {
 public:
  static constexpr int kRetryFrames = 10;

  IoReadTask& BindData(std::shared_ptr<IoData> data);
  const std::string& path() const { return mData->path(); }

  void Clear() override;

 protected:
  void TaskOnStart() override;
  void TaskOnCancel() override;

 private:
  void ReadFromPackage();
  void ReadFromDisk();

  std::shared_ptr<IoData> mData;
};

// The module that reads whole text files. Callers who ask for one path while it is being read
// share that read. Main thread only.
class IoManager final : public VeGameModule {
 public:
  // The callback runs in a later frame. After three failed attempts it gets nothing, or "" when
  // the file was to come from the app package.
  void Read(const std::string& path, const IoData::Callback& callback);

  void OnEvent(ModuleState state) override;

 private:
  friend class IoReadTask;

  void TaskComplete(const IoReadTask& task);

  ExDictionary<std::string, std::shared_ptr<IoData>> mReading;
};

}  // namespace plinkora::framework
