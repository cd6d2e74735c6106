/*
 * Draws a number as a row of child sprites. SetText adds children until there is one for each
 * character, SetSprites picks their sprites and sums the widths, and LayOut places them from that
 * sum, so it has to run last. Children are reused, and surplus ones are switched off.
 */
#include "framework/ui/widgets/u_sprite_renderer_text.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/io/asset_source.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {

void USpriteRendererText::SetText(std::string text) {
  // SetSprites adds to this sum, so each text has to start from zero.
  mTotalLen = 0.f;
  mNumberArr = std::move(text);
  if (mNumberArr.find_first_not_of("0123456789.,") != std::string::npos) return;
  while (node().childCount() < length()) AddCharacterNode();
  SetSprites();
  LayOut();
}

void USpriteRendererText::DeclareFields(Fields& fields) {
  Component::DeclareFields(fields);
  fields.Add("mAllSprite", mAllSprite);
  fields.Add("mPoint", mPoint);
  fields.Add("mComma", mComma);
  fields.Add("mGap", mGap);
}

const SpriteRef& USpriteRendererText::SpriteOf(char character) const {
  // The character '7' minus '0' is 7, the eighth entry; a list too short for the digit throws
  // std::out_of_range.
  const SpriteRef& sprite = character == '.'   ? mPoint
                            : character == ',' ? mComma
                                               : mAllSprite.at(character - '0');
  if (!sprite) {
    throw std::runtime_error(fmt::format("{} has no sprite for '{}'", node().Path(), character));
  }
  return sprite;
}

void USpriteRendererText::AddCharacterNode() {
  // Only the first child is built from scratch; later ones are clones of it.
  if (node().childCount() > 0) {
    node().Child(0).Clone(&node());
    return;
  }
  const auto& target = node().Get<SpriteRenderer>();
  Node& child = Node::Create("SpriteText", &node());
  child.SetLayer(node().layer());
  auto& renderer = child.AddComponent<SpriteRenderer>();
  renderer.sortingLayerName = target.sortingLayerName;
  renderer.SetSortingOrder(target.sortingOrder());
}

void USpriteRendererText::SetSprites() {
  for (int index = 0; index < node().childCount(); ++index) {
    Node& child = node().Child(index);
    child.SetActive(index < length());
    if (index >= length()) continue;
    const SpriteRef& sprite = SpriteOf(mNumberArr[index]);
    child.Get<SpriteRenderer>().SetSprite(sprite);
    mTotalLen += sprite->size().x;
  }
}

void USpriteRendererText::LayOut() {
  constexpr float kUnits = SpriteRenderer::kUnitsPerPixel;
  // With no gap, widths of 1 and 3 units start at -2 and put the centres at -1.5 and 0.5.
  float x = -0.5f * (mTotalLen * kUnits - mGap * static_cast<float>(length()));
  for (int index = 0; index < length(); ++index) {
    Node& child = node().Child(index);
    const float width = SpriteOf(mNumberArr[index])->size().x * kUnits;
    child.SetLocalPosition({x + width / 2.f, child.localPosition().y});
    x += width - mGap;
  }
}

}  // namespace plinkora::framework
