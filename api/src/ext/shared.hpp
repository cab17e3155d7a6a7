// An immutable value on the heap: it lets a variant hold itself, and copies for nothing.
#pragma once

#include <memory>
#include <utility>

namespace Norvi2::Ext {

template <class T>
class Shared {
 public:
  Shared(T value) : value_(std::make_shared<const T>(std::move(value))) {}

  const T& operator*() const { return *value_; }
  const T* operator->() const { return value_.get(); }

 private:
  std::shared_ptr<const T> value_;
};

}  // namespace Norvi2::Ext
