// A temporary of a type that is known only at run time. Unlike AnyValue it stays on the stack when it is small, which
// matters for the key and value of every map entry that is read.
#pragma once

#include <cstddef>
#include <memory>

#include "core/records/value_type.h"

namespace velmor {

class ScratchValue {
 public:
  explicit ScratchValue(const ValueType& type) : _value{&type, _small} {
    if (type.Size > sizeof _small) {
      _large = std::make_unique<std::byte[]>(type.Size);
      _value.Data = _large.get();
    }
    type.Construct(_value.Data);
  }
  ScratchValue(const ScratchValue&) = delete;
  ScratchValue& operator=(const ScratchValue&) = delete;
  ~ScratchValue() { _value.Type->Destruct(_value.Data); }

  ValueRef Get() const { return _value; }
  void* Data() const { return _value.Data; }

 private:
  alignas(std::max_align_t) std::byte _small[160];
  std::unique_ptr<std::byte[]> _large;
  ValueRef _value;
};

}  // namespace velmor
