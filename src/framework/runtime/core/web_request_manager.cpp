/*
 * Moves queued HTTP requests forward once per frame, from the Mono update that Init subscribes to.
 * Operations come from a pool and stay in the queue until they are cancelled, found complete by a
 * later tick, or dropped when the module gets a state other than Init. User callbacks run in the
 * middle of a tick and may add or cancel requests, so the loop position is a member that
 * CancelRequest corrects.
 */
#include "framework/runtime/core/web_request_manager.h"

#include <algorithm>
#include <utility>

#include "framework/runtime/core/mono_manager.h"

namespace plinkora::framework {

WebRequestManager& ModuleHub::Web() { return Get<WebRequestManager>(); }

WebRequestOperation& WebRequestManager::Request(std::string url) {
  WebRequestOperation& operation = *mAllData.emplace_back(mOperationPool.Get());
  operation.SetUrl(std::move(url));
  return operation;
}

WebRequestOperation& WebRequestManager::RequestPackaged(std::string path) {
  WebRequestOperation& operation = Request(std::move(path));
  // Has to follow Request, because SetUrl clears the flag.
  operation.packaged_ = true;
  return operation;
}

void WebRequestManager::CancelRequest(const Handle<WebRequestOperation>& operation) {
  const auto queued = std::ranges::find_if(
      mAllData, [&operation](const auto& each) { return each.get() == operation.get(); });
  if (queued == mAllData.end()) return;
  const auto index = static_cast<int>(queued - mAllData.begin());
  // With next_ at 3, removing index 0 moves the unvisited entry from 3 to 2, so next_ becomes 2;
  // otherwise that entry would be skipped in this tick.
  if (index < next_) --next_;
  mOperationPool.Release(mAllData.TakeAt(index));
}

void WebRequestManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Init) {
    ModuleHub::Mono().update.Subscribe(*this, [this] { Tick(); });
    return;
  }
  ModuleHub::Mono().update.Unsubscribe(*this);
  while (!mAllData.empty()) mOperationPool.Release(mAllData.PopLast());
  mOperationPool.Clear();
  mWillDel.clear();
}

void WebRequestManager::Tick() {
  if (mAllData.empty()) return;
  mWillDel.clear();
  for (next_ = 0; next_ < mAllData.Count();) {
    // The copied pointer keeps the operation alive if its own callback cancels it. The index moves
    // on first, so such a cancel also counts as being before next_.
    const auto operation = mAllData[next_++];
    switch (operation->state) {
      case WebRequestState::Prepare:
        operation->RequestNow();
        break;
      case WebRequestState::Requesting:
        operation->Watch();
        break;
      case WebRequestState::Complate:
        mWillDel.emplace_back(*operation);
        break;
    }
  }
  for (const auto& operation : mWillDel) {
    // A callback later in the same pass may have cancelled the operation or sent it again, so both
    // the handle and the state are checked anew.
    if (operation && operation->state == WebRequestState::Complate) CancelRequest(operation);
  }
}

}  // namespace plinkora::framework
