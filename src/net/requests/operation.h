// What every function of a request family returns. The operation is running already, on the application's host, and
// finishes whatever becomes of its caller; so it may be awaited or just left alone. Awaiting it gives the value on
// success and nothing on any failure, about which the player has been told already where that is due.
//
//   if (const auto result = co_await ChestTaskProcessor::ProcessOpenChest(slotId)) ShowRewards(*result);
#pragma once

#include <memory>
#include <optional>

#include "core/tasks/task.h"
#include "data/enums/result_code.h"

namespace velmor {

// The value of an operation that has nothing to report but its success.
struct Done {};

template <class T>
struct OperationResult {
  ResultCode Code = ResultCode::Fail;
  std::optional<T> Value;
};

template <class T>
using OperationResultPtr = std::shared_ptr<OperationResult<T>>;

// An empty one has failed.
template <class T = Done>
class Operation : public ValueTask<T> {
 public:
  Operation() = default;
  Operation(const Task& task, OperationResultPtr<T> result)
      : ValueTask<T>(task.State(), {result, &result->Value}), _outcome(std::move(result)) {}

  // For the few callers that tell failures apart: the server's code, or `Fail` when it was never asked.
  ResultCode Code() const { return _outcome ? _outcome->Code : ResultCode::Fail; }

 private:
  OperationResultPtr<T> _outcome;
};

}  // namespace velmor
