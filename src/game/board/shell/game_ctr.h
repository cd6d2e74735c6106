#pragma once

#include <string>

#include "game/board/shell/utils.h"
#include "platform/scene/behaviour.h"

namespace plinkora::backend {
class Tavoro;
struct TavoroCoreConfig;
}  // namespace plinkora::backend

namespace plinkora::game {

// The game's root behaviour. It starts the services in order, hands the configuration to the game
// once, and starts play when the loading screen says so.
class GameCtr : public Behaviour {
 public:
  // What the shell has learnt in this run. It can be read with no shell in the scene.
  struct RunFacts {
    // A banned player is shown no ads.
    bool IsBanned = false;
    // The screen in canvas units, as it was at start.
    int ActualWidth = 720;
    int ActualHeight = 1280;
    // The server's time at the configuration hand-over.
    DateTime TimeNow;
  };

  static GameCtr& Instance();
  static RunFacts& Facts();
  static bool IsBanned() { return Facts().IsBanned; }
  static DateTime TimeNow() { return Facts().TimeNow; }

  // The hand-over: tables, player data, records and gift timers. Only the first call acts.
  void InitGameConfig();
  static void InitServerDateData();
  void StartGame();

  // Starts the interstitial cool-down anew.
  void SetFullTimer();
  static void EnableFull();
  // Erases every stored setting.
  static void DoTestFunc();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Task<> InitTavoroLogger();
  void ConfigureClient(backend::Tavoro& client);
  void OnGetConfigurationSuccessed(const backend::TavoroCoreConfig& config);
  static void OnTavoroInitialSuccessed(const std::string& accountId);
  static void SaveSpinRecoverData();

  bool isGetConfig_ = false;
};

}  // namespace plinkora::game
