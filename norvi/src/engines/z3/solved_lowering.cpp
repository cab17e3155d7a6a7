#include "engines/z3/solved_lowering.hpp"

#include "engines/z3/model_reader.hpp"

namespace norvi {

bool SolvedLowering::solve(Term conjunct, size_t level) {
  if (level > 0) return false;
  const auto is_new = [&](Term unknown) { return !lowering_.has_lowered(unknown); };
  if (!form_.hold_solved(conjunct, is_new)) return false;
  // A substitution kept from before may mention the unknown just solved.
  memo_.clear();
  return true;
}

std::optional<Model> SolvedLowering::read(FoundModel model) {
  std::optional<Model> read = ModelReader(lowering_, std::move(model)).read();
  if (read) read = form_.completed(std::move(*read));
  return read;
}

}  // namespace norvi
