#pragma once

#include "platform/ui/text.h"

namespace plinkora::framework {

// A text whose lines become columns, from right to left, each read downward.
class TextVirtical : public Text {
 public:
  void VirticalText(Mesh& mesh);
  // Centres a character on a cell. One that the mesh does not hold is ignored.
  void modifyText(Mesh& mesh, int character, int row, int column) const;

  void DeclareFields(Fields& fields) override;

  bool IsVirtical = true;

 protected:
  void PopulateMesh(Mesh& mesh) override;

 private:
  float lineSpace = 1.f;
  float textSpace = 1.f;
  // The middle of the first character.
  float xOffset = 0.f;
  float yOffset = 0.f;
};

}  // namespace plinkora::framework
