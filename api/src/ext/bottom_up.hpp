// A function over terms or types, written as if it recursed, but run on a stack of our own and once
// for each shared part. A step that asks for a part not yet done gets a placeholder, and is run
// again when all that it asked for is there.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "high/view_map.hpp"

namespace Norvi2::Ext {

template <class Result>
class BottomUp {
 public:
  // Within a step: the result for a part.
  Result operator()(int32_t part) {
    if (const auto found = done_.find(part); found != done_.end()) return found->second;
    missing_.push_back(part);
    return Result{};
  }

  // Within a step: whether every result that it was given is a real one.
  bool complete() const { return missing_.empty(); }

  // Parts are done in the order in which they are asked for.
  template <class Step>
  Result run(int32_t root, const Step& step) {
    std::vector<int32_t> stack{root};
    while (!stack.empty()) {
      const int32_t top = stack.back();
      missing_.clear();
      if (done_.contains(top)) {
        stack.pop_back();
      } else if (Result result = step(top); complete()) {
        done_.emplace(top, std::move(result));
      } else {
        stack.insert(stack.end(), missing_.rbegin(), missing_.rend());
      }
    }
    return done_.at(root);
  }

 private:
  std::unordered_map<int32_t, Result> done_;
  std::vector<int32_t> missing_;
};

// Rebuilds a term or type, as `Module` says, with the outermost parts replaced for which `replace`
// gives a value.
template <class Module, class Replace>
int32_t rewrite(int32_t root, const Replace& replace) {
  BottomUp<int32_t> rewritten;
  return rewritten.run(root, [&](int32_t handle) -> int32_t {
    if (const auto replacement = replace(handle)) return *replacement;
    auto view = Module::reveal(handle);
    for (int32_t* part : slots_of(view, High::Slots::ListOrder::LastToFirst))
      *part = rewritten(*part);
    return rewritten.complete() ? Module::build(view) : handle;
  });
}

}  // namespace Norvi2::Ext
