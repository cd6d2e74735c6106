/*
 * Builds one scene of the framework's widgets from a JSON template, works them by tap, drag and
 * direct calls, then captures the screen and checks some pixels and node states. The order
 * matters: the widgets are set up and moved first and given frames to finish, because the picture
 * holds what has been drawn by then. Pixel checks use world positions worked out from the nodes,
 * which PixelAt turns into screen pixels.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/ui/lists/u_page_list.h"
#include "framework/ui/lists/ui_layout.h"
#include "framework/ui/meshes/u_image_line.h"
#include "framework/ui/widgets/u_toggle.h"
#include "framework_ui_test.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"

namespace plinkora::framework {
namespace {

// The widgets side by side, as a person sees them. Set PLINKORA_GALLERY to a folder to keep the
// picture.
constexpr const char* kGallery = R"({"name": "Gallery", "stretch": 0, "children": [
  {"name": "Back", "stretch": 0, "components": {"Image": {"color": "#1b1640"}}},
  {"name": "Toggles", "position": [0, 480], "size": [600, 100],
   "components": {"UToggleGroup": {}, "RowLayout": {"spacing": 20}}, "children": [
    {"name": "Tab", "repeat": 3, "size": [180, 90],
     "components": {"HitArea": {"raycastTarget": true}, "UToggle": {}}, "children": [
      {"name": "Background", "stretch": 0, "components": {"Image": {"color": "#4a4470"}}},
      {"name": "Foreground", "stretch": 0, "components": {"Image": {"color": "#f0a830"}}},
      {"name": "Label", "stretch": 0, "components": {"Text": {"text": "Tab {n}", "fontSize": 30}}}]}]},
  {"name": "Line", "position": [0, 310], "size": [600, 160],
   "components": {"UImageLine": {"radio": 8, "color": "#ff7040"}}},
  {"name": "Bar", "position": [0, 180], "size": [560, 40],
   "components": {"USliceBarImage": {"sprite": "ui/bar_track", "type": "sliced", "fillAmount": 0.6}}},
  {"name": "ShortBar", "position": [0, 125], "size": [560, 40],
   "components": {"USliceBarImage": {"sprite": "ui/bar_track", "type": "sliced", "fillAmount": 0.05}}},
  {"name": "Columns", "position": [-200, -20], "size": [240, 240], "components": {
    "Image": {"color": "#2c2660"},
    "TextVirtical": {"text": "ABCD\nEFG", "fontSize": 40, "lineSpacing": 1.4, "align": "left",
                     "verticalAlign": "top"}}},
  {"name": "Pages", "position": [170, -20], "size": [300, 240],
   "components": {"ScrollView": {"content": "Content", "horizontal": true, "vertical": false},
                  "Mask": {}, "UPageList": {"childCount": 3, "childWidth": 300}},
   "children": [{"name": "Content", "anchor": "left", "pivot": [0, 0.5], "size": [900, 240],
     "children": [{"name": "Page", "repeat": 3, "anchor": "left", "pivot": [0, 0.5],
                   "position": [0, 0], "step": [300, 0], "size": [300, 240],
                   "components": {"Image": {"color": "#3a6ad0"}}, "children": [
       {"name": "Label", "stretch": 0, "components": {"Text": {"text": "Page {n}", "fontSize": 44}}}]}]}]},
  {"name": "Cards", "position": [0, -225], "size": [720, 130],
   "components": {"HitArea": {"raycastTarget": true},
                  "ScrollView": {"content": "Content", "horizontal": true, "vertical": false},
                  "UScrollRectCenter": {"cellSize": [160, 110], "gap": 20}},
   "children": [{"name": "Content", "anchor": "left", "pivot": [0, 0.5], "size": [900, 110],
     "children": [{"name": "Card", "repeat": 5, "anchor": "left", "pivot": [0, 0.5],
                   "step": [180, 0], "size": [160, 110], "components": {"Image": {"color": "#d04a8a"}},
                   "children": [{"name": "Label", "stretch": 0,
                                 "components": {"Text": {"text": "Card {n}", "fontSize": 32}}}]}]}]},
  {"name": "List", "position": [0, -470], "size": [600, 300],
   "components": {"Image": {"color": "#2c2660"}, "ScrollView": {"content": "Content"}, "Mask": {}},
   "children": [{"name": "Content", "size": [600, 0], "components": {"UILayoutVertical": {"cellHeight": 60, "spacing": 4}}}]},
  {"name": "Row", "active": false, "size": [560, 60],
   "components": {"Image": {"color": "#5a52a0"}}, "children": [
    {"name": "Label", "stretch": 0, "components": {"Text": {"text": "", "fontSize": 30}}}]}]})";

class GalleryTest : public FrameworkUiTest {};

// Gives the colour under a world position, which has to lie on the screen. The coordinates are cut
// to whole pixels and not rounded, and callers compare colours exactly, so a point should be well
// inside an area of one colour.
Color PixelAt(const Texture& picture, Vec2 world) {
  const Vec2 pixel = Screen::Instance().WorldToScreen(world);
  return picture.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

TEST_F(GalleryTest, TheWidgetsDrawWhatTheySay) {
  Node& gallery = Place(kGallery);
  // A menu leaves showing the chosen tab to its owner.
  auto& tabs = gallery.At<UToggleGroup>("Toggles");
  // The group hands the chosen index to this callback, which shows the tab through NotifyOn.
  // Without that call a tap would choose a tab but not show it.
  tabs.Init(ToggleGroupType::Menu, [&tabs](int index, bool) { tabs.NotifyOn(index, false); });
  for (Node* tab : gallery.At("Toggles").ListChildren()) tab->Get<UToggle>().Init({});
  // The first tab is chosen before the second is tapped, so the tap has to switch one tab off as
  // well as another on. The check of the foreground further down rests on this.
  tabs.SelectFirst();
  Tap(gallery.At("Toggles").Child(1));

  auto& line = gallery.At<UImageLine>("Line");
  for (const Vec2 point :
       {Vec2(-280, -60), Vec2(-120, 60), Vec2(40, -60), Vec2(200, 60), Vec2(280, 0)}) {
    // The points are local to the line's node and form a zigzag. Its first stretch runs from
    // (-280, -60) to (-120, 60), so the middle is (-200, 0), where the colour is read later.
    line.AddPointer(point);
  }
  // This move is for the picture; none of the checks below reads the pages.
  gallery.At<UPageList>("Pages").PageTo(2);
  // A real drag, after which the nearest card glides to the middle.
  const Vec2 cards = CenterOf(gallery.At("Cards"));
  Drag(cards, cards + Vec2(-200.f, 0.f));
  // The glide needs frames, and the card's place is compared at the end, so it must have come to
  // rest by then.
  Wait(1.0);
  auto& list = gallery.At<UILayout>("List/Content");
  // Row is an inactive template, so the callback has to switch on the row it is given. It writes
  // the label anew from the index, because the few row nodes stand for different entries as the
  // list moves.
  list.Init(&gallery.At("Row"), 100'000, [](Node& row, int index) {
    row.SetActive(true);
    row.At<Text>("Label").SetText("Entry " + std::to_string(index));
  });
  Step();
  list.MoveToIndex(50'000);
  Step(2);

  const TextureRef picture = Screen::Instance().Capture();
  // getenv gives null when the variable is not set; then no file is written, and the checks run
  // all the same.
  if (const char* folder = std::getenv("PLINKORA_GALLERY")) {
    host().SaveScreenshot(std::filesystem::path(folder) / "framework-widgets.png");
  }
  // The line's middle, both ends of the long bar, and the background past its fill.
  const Node& lineNode = gallery.At("Line");
  EXPECT_EQ(PixelAt(*picture, lineNode.TransformPoint({-200, 0})),
            Color::FromBytes(0xff, 0x70, 0x40));
  EXPECT_FALSE(gallery.At("Toggles/Tab/Foreground").activeSelf());
  const Rect bar = gallery.At("Bar").WorldRect();
  // The bar is 560 wide and filled to 0.6, so the fill ends at 336. Ten units in from the left is
  // inside it; ten in from the right, at 550, is not.
  EXPECT_NE(PixelAt(*picture, {bar.x + 10, bar.center().y}),
            PixelAt(*picture, {bar.max().x - 10, bar.center().y}));
  // 0.7 of the width is 392, past the fill. The colour there must equal that of a point 20 above
  // the bar, so the empty part draws nothing of its own.
  EXPECT_EQ(PixelAt(*picture, {bar.x + bar.width * 0.7f, bar.center().y}),
            PixelAt(*picture, {bar.x + bar.width * 0.7f, bar.max().y + 20}));
  // Rows are 60 high with 4 between them, so they repeat every 64. Five cover the 300 of the view,
  // and a sixth is needed when the top one is partly scrolled out. The number of nodes thus
  // follows from the view and not from the 100,000 entries.
  EXPECT_EQ(list.node().childCount(), 6);
  // Index 2 is the third of the five cards, the one that must end in the middle of the strip after
  // the drag, give or take one unit.
  const Node& middleCard = gallery.At("Cards/Content").Child(2);
  EXPECT_NEAR(middleCard.WorldRect().center().x, gallery.At("Cards").WorldRect().center().x, 1.f);
}

}  // namespace
}  // namespace plinkora::framework
