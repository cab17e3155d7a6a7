// The current assertions of a script. A level costs nothing until something is asserted in it.
#pragma once

#include <cstdint>
#include <vector>

#include "support/ext.hpp"
#include "support/utils.hpp"

namespace qe {

class AssertionStack {
 public:
  void add(term_t formula) {
    formulas_.push_back(formula);
    depths_.push_back(depth_);
  }

  void push(uint32_t levels) { depth_ += levels; }

  void pop(uint32_t levels) {
    if (levels > depth_) throw Norvi2::Ext::PopLastLevel();
    depth_ -= levels;
    while (!depths_.empty() && depths_.back() > depth_) depths_.pop_back();
    formulas_.resize(depths_.size());
  }

  const Terms& formulas() const { return formulas_; }

 private:
  Terms formulas_;
  // At which each formula was asserted.
  std::vector<uint64_t> depths_;
  uint64_t depth_ = 0;
};

}  // namespace qe
