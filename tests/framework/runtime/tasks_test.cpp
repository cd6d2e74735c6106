#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/collections/object_pool.h"
#include "framework/runtime/core/reference_pool.h"
#include "framework/runtime/core/string_builder_pool.h"
#include "framework/runtime/core/task_manager.h"
#include "framework/runtime/core/ve_game_exception.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "runtime_test.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;

// Writes what happens to it into a shared journal.
class JournalTask final : public TaskBase {
 public:
  void Clear() override {
    TaskBase::Clear();
    name.clear();
  }

  std::string name;
  std::vector<std::string>* journal = nullptr;

 protected:
  void TaskOnStart() override { Note("start"); }
  void TaskOnUpdate() override { Note("update"); }
  void TaskOnCancel() override { Note("cancel"); }

 private:
  void Note(const std::string& what) {
    if (journal) journal->push_back(name + " " + what);
  }
};

class TasksTest : public RuntimeTest {
 protected:
  static TaskManager& Tasks() { return ModuleHub::Task(); }
  JournalTask& Make(const std::string& name,
                    TaskPriority priority = TaskPriority::DefaultPriority) {
    auto& task = Tasks().Create<JournalTask>(priority);
    task.name = name;
    task.journal = &journal;
    return task;
  }
  static int IdleTasks() {
    return ReferencePool::GetReferenceCollection<JournalTask>()->countInactive();
  }

  std::vector<std::string> journal;
};

TEST_F(TasksTest, HigherPrioritiesComeFirstAndEqualOnesInOrderOfCreation) {
  Make("default");
  Make("high 1", TaskPriority::HighPriority);
  Make("middle", TaskPriority::MiddlePriority);
  Make("high 2", TaskPriority::HighPriority);
  EXPECT_THAT(journal, ElementsAre());
  Step();
  EXPECT_THAT(journal,
              ElementsAre("high 1 start", "high 1 update", "high 2 start", "high 2 update",
                          "middle start", "middle update", "default start", "default update"));
}

TEST_F(TasksTest, AParentStartsInTheTickAfterItsLastChildFinishes) {
  JournalTask& parent = Make("parent");
  JournalTask& first = Make("first");
  JournalTask& second = Make("second");
  first.SetParent(parent);
  second.SetParent(parent);
  Step(2);
  EXPECT_EQ(parent.status(), TaskStatus::Wait);
  first.FinishTask();
  Step();
  EXPECT_EQ(parent.status(), TaskStatus::Wait);
  second.FinishTask();
  journal.clear();
  Step();
  EXPECT_THAT(journal, ElementsAre("parent start", "parent update"));
}

TEST_F(TasksTest, ACancelledChildReleasesItsParentOnce) {
  JournalTask& parent = Make("parent");
  JournalTask& child = Make("child");
  JournalTask& sibling = Make("sibling");
  child.SetParent(parent);
  sibling.SetParent(parent);
  Step();
  EXPECT_TRUE(Tasks().Cancel(child.taskId()));
  // A second cancel of the same task must not count as the sibling's end.
  child.CancelTask();
  Step();
  EXPECT_EQ(parent.status(), TaskStatus::Wait);
  Tasks().Cancel(&sibling);
  Step(2);
  EXPECT_EQ(parent.status(), TaskStatus::Running);
  EXPECT_FALSE(Tasks().Cancel(12345));
  EXPECT_THROW(Tasks().Cancel(static_cast<const TaskBase*>(nullptr)), VeGameException);
}

TEST_F(TasksTest, ATaskFinishedByItsStartCallbackIsReleasedInTheSameTick) {
  std::vector<std::string> finished;
  Make("quick")
      .OnStart([](TaskBase& task) { task.FinishTask(); })
      .OnFinish([&finished](TaskBase&) { finished.push_back("one"); })
      .OnFinish([&finished](TaskBase&) { finished.push_back("two"); });
  const int idle = IdleTasks();
  Step();
  EXPECT_THAT(finished, ElementsAre("one", "two"));
  EXPECT_EQ(IdleTasks(), idle + 1);
  EXPECT_THAT(journal, ElementsAre("quick start"));
}

TEST_F(TasksTest, AFrameworkExceptionInACallbackIsLoggedAndTheFinishStands) {
  JournalTask& task = Make("failing");
  task.OnFinish([](TaskBase&) { QLogger::ToEx("finish failed"); });
  Step();
  task.FinishTask();
  EXPECT_EQ(task.status(), TaskStatus::Finished);
  EXPECT_TRUE(Logged("VB_finish failed"));
}

TEST_F(TasksTest, RepeatStartsTwiceMoreAndThenFinishes) {
  JournalTask& task = Make("again");
  Step();
  journal.clear();
  task.RepeatTask();
  task.RepeatTask();
  EXPECT_EQ(task.status(), TaskStatus::Running);
  task.RepeatTask();
  EXPECT_EQ(task.status(), TaskStatus::Finished);
  EXPECT_THAT(journal, ElementsAre("again start", "again start"));
}

TEST_F(TasksTest, AConditionalTaskFinishesInTheTickInWhichItsConditionHolds) {
  bool ready = true;
  auto& task = Tasks().Create<ConditionalTask>();
  task.finishCondition = [&ready](TaskBase&) { return ready; };
  const Handle<TaskBase> handle(task);
  Step();
  EXPECT_EQ(handle->status(), TaskStatus::Finished);
  Step();
  EXPECT_FALSE(handle) << "released at the next tick";
}

TEST_F(TasksTest, AStaleHandleReachesNothing) {
  JournalTask& first = Make("first");
  const Handle<TaskBase> stale(first);
  const int id = first.taskId();
  Tasks().Cancel(id);
  Step();
  EXPECT_FALSE(stale);
  JournalTask& reused = Make("reused");
  EXPECT_FALSE(Tasks().Cancel(stale));
  EXPECT_FALSE(Tasks().Cancel(id));
  Step();
  EXPECT_EQ(reused.status(), TaskStatus::Running);
}

struct Record final : IReference {
  void Born() override { ++born; }
  void Clear() override { ++cleared; }
  int born = 0;
  int cleared = 0;
};

TEST_F(TasksTest, ARepeatedReleaseGivesNoObjectTwoOwners) {
  const auto record = ReferencePool::Get<Record>();
  ReferencePool::Release(record);
  ReferencePool::Release(record);
  const auto first = ReferencePool::Get<Record>();
  const auto second = ReferencePool::Get<Record>();
  EXPECT_NE(first, second);
  EXPECT_EQ(first, record);
  EXPECT_EQ(record->cleared, 1);
  EXPECT_EQ(record->born, 2);
  EXPECT_THROW(ReferencePool::Release(nullptr), VeGameException);

  ObjectPool<std::string> strings;
  const auto text = strings.Get();
  strings.Release(text);
  strings.Release(text);
  EXPECT_EQ(strings.countInactive(), 1);
  EXPECT_NE(strings.Get(), strings.Get());
}

TEST_F(TasksTest, ADisposeEmptiesThePoolsButRecordsInUseStayValid) {
  const auto inUse = ReferencePool::Get<Record>();
  ReferencePool::Release(ReferencePool::Get<Record>());
  EXPECT_EQ(ReferencePool::GetPool<Record>().size(), 1u);
  VellixApp::Init();
  EXPECT_EQ(ReferencePool::count(), 0);
  ReferencePool::Release(inUse);
  EXPECT_EQ(ReferencePool::GetPool<Record>().size(), 1u);
}

TEST_F(TasksTest, TextBuildersAreReusedAndNest) {
  std::string outer = StringBuilderPool::Aquire(16);
  outer += "outer";
  std::string inner = StringBuilderPool::Aquire(16);
  inner += "inner";
  EXPECT_EQ(StringBuilderPool::GetString(std::move(inner)), "inner");
  EXPECT_EQ(StringBuilderPool::GetString(std::move(outer)), "outer");
  EXPECT_TRUE(StringBuilderPool::Aquire(8).empty());
}

}  // namespace
}  // namespace plinkora::framework
