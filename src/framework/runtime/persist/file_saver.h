#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace plinkora::framework {

class SaveFile;

// The base of every object that is kept in a save file.
class SaverData {
 public:
  virtual ~SaverData() = default;

  virtual void OnNewDay() {}
  virtual void OnNewPlayer() {}
  // The name that it was loaded under. Override it to use Save.
  virtual std::string fileName() const { return {}; }

  // The stored members, to and from one JSON object. ReadJson throws when the file is unusable.
  virtual void WriteJson(Json& /*object*/) const {}
  virtual void ReadJson(const Json& /*object*/) {}

  // Marks it as changed, so that it is written at the next check.
  void Save() const;
};

// Keeps one SaverData in a file, as JSON text. Main thread only.
class FileSaver {
 public:
  using Factory = std::shared_ptr<SaverData> (*)();

  // Gathers a text; Close replaces the file with it.
  class WriteStream : public std::ostringstream {
   public:
    explicit WriteStream(SaveFile& file) : file_(file) {}
    void Close();

   private:
    SaveFile& file_;
  };

  static constexpr std::string_view kExtension = ".jss";

  // The name must be one plain path component, or a VeGameException is thrown.
  explicit FileSaver(const std::string& name);
  virtual ~FileSaver() = default;

  // Reads the file into a new object, which the saver holds from then on. A missing file gives a
  // default object. So does an unusable one, which is logged and set aside under another name.
  template <std::derived_from<SaverData> T>
  std::shared_ptr<T> Load() {
    mCurData = LoadData([]() -> std::shared_ptr<SaverData> { return std::make_shared<T>(); });
    return std::static_pointer_cast<T>(mCurData);
  }
  // The file's JSON text.
  virtual std::string LoadImmediately();
  const std::shared_ptr<SaverData>& data() const { return mCurData; }

  // Marks the data as changed.
  void Save() { mIsDirty = true; }
  // Writes if the data has changed or the last write failed.
  void Checker();
  // Both take the data as it is now. The first leaves the writing to a worker.
  void SaveImmediately();
  void SaveImmediatelyInMain();
  void Delete();

  std::istringstream GetReadStream();
  WriteStream GetWriteStream() { return WriteStream(file_); }

 protected:
  // The object that Load makes from the file, which the saver then holds.
  virtual std::shared_ptr<SaverData> LoadData(Factory create);
  // The file's content; nothing when there is nothing to save.
  virtual std::optional<std::string> Serialize() const;

  // Once the pending writes are done.
  const std::filesystem::path& SettledPath() const;

 private:
  const std::filesystem::path mFilePath;
  SaveFile& file_;
  std::shared_ptr<SaverData> mCurData;
  bool mIsDirty = false;
};

// The same JSON, XOR-ed with the setting "framework.mixing.saveKey": obfuscated, not secret.
class EncryptedJsonSaver final : public FileSaver {
 public:
  explicit EncryptedJsonSaver(const std::string& name);

  std::string LoadImmediately() override;

 protected:
  std::optional<std::string> Serialize() const override;

 private:
  const std::string key_;
};

}  // namespace plinkora::framework
