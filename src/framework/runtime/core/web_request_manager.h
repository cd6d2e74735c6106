#pragma once

#include <memory>
#include <string>

#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/collections/object_pool.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/web_request_operation.h"

namespace plinkora::framework {

// The HTTP queue. A request leaves in the next frame, and a failed one again in the frame after
// its failure, until its attempts are used up. Main thread only.
//
//   ModuleHub::Web().Request(url).SetTimeOut(10).OnComplete([](const std::string& text) { ... });
class WebRequestManager final : public VeGameModule {
 public:
  WebRequestOperation& Request(std::string url);
  // Fetches a file of the streaming-assets folder, which is not a plain directory on every
  // platform. It is apart from Request so that no address can be made to read a local file.
  WebRequestOperation& RequestPackaged(std::string path);
  // Aborts it without a callback. One that has left the queue is ignored.
  void CancelRequest(const Handle<WebRequestOperation>& operation);
  int requestCount() const { return mAllData.Count(); }

  void OnEvent(ModuleState state) override;

 private:
  void Tick();

  ObjectPool<WebRequestOperation> mOperationPool{&WebRequestOperation::Prepare,
                                                 &WebRequestOperation::Dispose};
  ExList<std::shared_ptr<WebRequestOperation>> mAllData;
  ExList<Handle<WebRequestOperation>> mWillDel;
  // The tick's place in the queue, which a cancel from a callback keeps in step.
  int next_ = 0;
};

}  // namespace plinkora::framework
