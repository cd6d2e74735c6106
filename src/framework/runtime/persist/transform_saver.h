#pragma once

#include <memory>

#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/persist/file_saver.h"
#include "framework/runtime/util/vec3.h"
#include "platform/scene/node.h"

namespace plinkora::framework {

// One node's local placement, as it was stored.
struct SaverTranformData {
  // The turn that `rotation` stands for, from -180 to 180, for Node::SetLocalRotation.
  float Degrees() const;

  Vec3 postion;
  // The x, y and z of a unit quaternion whose w is not negative.
  Vec3 rotation;
  Vec3 scale;
};

// Keeps the placements of a list of nodes. The file is a 32-bit count and then nine floats for
// each node, all little-endian.
class TransformSaver final : public FileSaver {
 public:
  using Nodes = ExList<Handle<Node>>;

  using FileSaver::FileSaver;

  // The stored placements. The list stays the caller's, and later writes save what it holds then;
  // an empty one leaves the file alone. A file that is cut short is set aside, and a
  // VeGameException is thrown.
  ExList<SaverTranformData> Load(std::shared_ptr<const Nodes> nodes);

 protected:
  std::shared_ptr<SaverData> LoadData(Factory create) override;
  std::optional<std::string> Serialize() const override;

 private:
  std::shared_ptr<const Nodes> mAllData;
};

}  // namespace plinkora::framework
