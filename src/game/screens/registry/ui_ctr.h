#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/screens/registry/pop_up_base.h"
#include "platform/core/engine_owned.h"

namespace plinkora::game {

class MainPop;

// The registry of popups. It files every popup under its three containers by id, opens and closes
// them, and keeps a dimming mask behind each of the two levels of dialogs.
class UICtr : public Behaviour {
 public:
  static constexpr std::string_view PanelResourceUrl = "panels/";

  // Throws until the scene has woken.
  static UICtr& Instance() { return *EngineOwned<Handle<UICtr>>(); }

  // Empty when nothing, or a popup of another class, is registered under the id.
  Handle<PopUpBase> GetPanelBase(GamePanel id) const;
  template <std::derived_from<PopUpBase> TPanel>
  Handle<TPanel> GetPanel(GamePanel id) const {
    return dynamic_cast<TPanel*>(GetPanelBase(id).get());
  }
  Handle<MainPop> GetMainPanel() const;

  // Both do nothing for an unregistered id or a popup that is already open.
  void Show(GamePanel id);
  void Show(GamePanel id, const std::string& argument);
  void HideUIPanel(GamePanel id);
  // Every dialog; the main screen and the board stay.
  void HideAllGamePanel();

  // A closing popup counts as open.
  bool CheckPanelIsOpen(GamePanel id) const;
  bool CheckPanelIsOpen() const;

  void CheckShowBGMask(GamePanel id);
  void CheckHideBGMask();
  // True while a second-level popup is open.
  bool CheckHideSecondLevelMask() const;

  // Throws when the id is taken.
  void SetUIPanelDictionary(GamePanel id, PopUpBase& popup);
  // Registers a first-level popup that the scene does not hold, from its template.
  template <std::derived_from<PopUpBase> TPanel>
  void AddUIPanel(const std::string& name) {
    TPanel& popup = InstantiatePanel(name).Get<TPanel>();
    SetUIPanelDictionary(popup.PopType(), popup);
  }

  void StartGame();
  // Refreshes the balances on the main screen.
  void UpdatePlayerData();
  // Reads the date that the page of the setting "timePageUrl" reports.
  static Task<> GetTimeFromWWW();

 private:
  void Awake() override;
  void InitPanels();
  std::vector<GamePanel> RegisterChildren(const Node& container);
  Node& InstantiatePanel(const std::string& name);
  Handle<PopUpBase> ClosedPanel(GamePanel id) const;

  Node* BasePanelParent = nullptr;
  Node* FirstLevelPanelParent = nullptr;
  Node* SecondLevelPanelParent = nullptr;
  std::map<GamePanel, Handle<PopUpBase>> GamePanelDic;
  std::vector<GamePanel> secondLevelPanel;
  Node* firstLevelMask = nullptr;
  Node* secondLevelMask = nullptr;
};

}  // namespace plinkora::game
