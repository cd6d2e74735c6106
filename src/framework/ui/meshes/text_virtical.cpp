/*
 * Turns horizontal text into vertical text after the base class has laid it out. PopulateMesh
 * first lets Text build the mesh, then VirticalText walks the lines and has modifyText shift the
 * four vertices of each character to its cell. The glyphs are moved but not turned or scaled.
 * modifyText relies on the offsets and spacings that VirticalText works out first.
 */
#include "framework/ui/meshes/text_virtical.h"

#include <span>
#include <string>
#include <vector>

#include "platform/core/strings.h"

namespace plinkora::framework {
namespace {

constexpr size_t kVerticesPerCharacter = 4;

}  // namespace

void TextVirtical::VirticalText(Mesh& mesh) {
  lineSpace = textSpace = static_cast<float>(fontSize()) * lineSpacing();
  const int inset = fontSize() / 2;
  // At font size 20 in a node of 200 by 100 this gives (90, 40), half a character in from the top
  // right corner.
  xOffset = node().sizeDelta().x / 2.f - static_cast<float>(inset);
  yOffset = node().sizeDelta().y / 2.f - static_cast<float>(inset);

  // Decoded so that one index is one character, as in the line starts; byte offsets would drift
  // after the first character of several bytes.
  const std::u32string characters = DecodeUtf8(VisibleText());
  const std::vector<TextLine>& lines = Lines();
  for (int column = 0; column < std::ssize(lines); ++column) {
    const int first = lines[column].firstCharacter;
    const bool isLast = column + 1 == std::ssize(lines);
    const int end = isLast ? VisibleCharacterCount() : lines[column + 1].firstCharacter;
    // A line that was wrapped, and not broken, may end in a letter, which must come along.
    for (int character = first; character < end && characters.at(character) != U'\n'; ++character) {
      modifyText(mesh, character, character - first, column);
    }
  }
}

void TextVirtical::modifyText(Mesh& mesh, int character, int row, int column) const {
  if (character < 0 || character >= mesh.vertexCount() / int{kVerticesPerCharacter}) return;
  const auto corners =
      std::span(mesh.vertices()).subspan(character * kVerticesPerCharacter, kVerticesPerCharacter);
  const Vec2 target(xOffset - static_cast<float>(column) * lineSpace,
                    yOffset - static_cast<float>(row) * textSpace);
  // Corners 0 and 2 are taken as opposite, so halfway between them is the middle of the character.
  const Vec2 shift = target - Lerp(corners[0].position, corners[2].position, 0.5f);
  for (Vertex& corner : corners) corner.position += shift;
}

void TextVirtical::DeclareFields(Fields& fields) {
  Text::DeclareFields(fields);
  fields.Add("IsVirtical", IsVirtical);
}

void TextVirtical::PopulateMesh(Mesh& mesh) {
  Text::PopulateMesh(mesh);
  if (IsVirtical) VirticalText(mesh);
}

}  // namespace plinkora::framework
