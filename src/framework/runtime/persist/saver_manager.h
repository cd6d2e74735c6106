#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/persist/file_saver.h"
#include "framework/runtime/persist/transform_saver.h"

namespace plinkora::framework {

enum class SaverType { File = 1, Encraypted, Transform };

// The module that owns a saver for each name. It writes the changed ones every few game seconds,
// and all of them when the app pauses or quits; one that fails does not keep the others from it.
// A name is one plain path component, or a VeGameException is thrown. Main thread only.
class SaverManager final : public VeGameModule {
 public:
  static constexpr float kCheckSeconds = 5.f;

  static std::filesystem::path savePath();

  // Reads the file again (see FileSaver::Load). Null for an unknown type.
  template <class T>
  std::shared_ptr<T> Load(const std::string& name, SaverType type = SaverType::File) {
    FileSaver* saver = CreateSaver(name, type);
    return saver ? saver->Load<T>() : nullptr;
  }
  // Loads only if there is no saver yet; otherwise what it holds, or null if that is no T.
  template <class T>
  std::shared_ptr<T> Get(const std::string& name, SaverType type = SaverType::File) {
    const FileSaver* saver = GetSaver(name);
    return saver ? std::dynamic_pointer_cast<T>(saver->data()) : Load<T>(name, type);
  }
  // See TransformSaver::Load.
  ExList<SaverTranformData> LoadTransform(const std::string& name,
                                          std::shared_ptr<const TransformSaver::Nodes> nodes);

  // Marks the saver of that name as changed, if there is one.
  void Save(const std::string& name);
  // Only the files go: a saver that holds data writes it again at the next pause or quit.
  void Delete(const std::string& name);
  static void DeleteAll();

  // Null when there is none.
  FileSaver* GetSaver(const std::string& name) const;
  // The saver that has the name already, whatever its kind, or a new one.
  FileSaver* CreateSaver(const std::string& name, SaverType type);

  void OnEvent(ModuleState state) override;

 private:
  void ForEachSaver(void (FileSaver::*step)()) const;

  ExDictionary<std::string, std::unique_ptr<FileSaver>> mSavers;
};

// The framework's own list of keys and values, none of which is stored yet.
class PersistSaver {
 public:
  static constexpr std::string_view kFileName = "refer_j";

  class PersistData final : public SaverData {
    std::vector<std::string> keys;
    std::vector<std::string> values;
  };

  // Loads it, once in the life of the app.
  static PersistData& CheckData();

 private:
  std::shared_ptr<PersistData> sData;
};

}  // namespace plinkora::framework
