#pragma once

#include <string>
#include <string_view>

namespace plinkora::game {

// How the main screen shows a changed balance.
enum class ShowType { Update = 0, Increase = 1, Nil = 2 };

// A balance that is stored on every change. It stays between 0 and the largest int.
struct LocalAssets {
  LocalAssets() = default;
  // Starts the balance afresh: the stored value becomes `number`, and nothing is uploaded.
  LocalAssets(std::string_view name, int number, bool needUpload);

  // Binds the balance to a stored setting and loads it.
  void GetValue(std::string_view name, bool needUpload);
  void AddValue(int number, ShowType type);
  // False, and nothing changes, when the balance is too small. A spend is never uploaded.
  bool SubValue(int number, ShowType type);
  void UpdatAssetsUIValue(ShowType type, int start, int value) const;

  int Value = 0;
  // The stored setting's key, and the backend's asset code.
  std::string Name;
  bool NeedUpload = false;

 private:
  // Returns the change that there was room for.
  int Change(int number, ShowType type);
};

// A count that only grows, stored on every change.
struct LocalCounter {
  LocalCounter() = default;
  // Starts the count afresh at 0.
  LocalCounter(std::string_view name, bool needUpload);

  // Binds the counter to a stored setting and loads it.
  void GetValue(std::string_view name, bool needUpload);
  void AddValue();

  int Value = 0;
  // The stored setting's key, and the name of the analytics event.
  std::string Name;
  bool NeedUpload = false;
};

// A stored amount that cannot be negative; one that is, or is no integer, reads as 0.
int LoadStoredAmount(std::string_view key);
// The sum, held between 0 and the largest int.
int AddAmounts(int amount, int change);

}  // namespace plinkora::game
