// What a context needs of a search procedure. Formulas are ground and quantifier-free.
#pragma once

#include <norvi.h>

#include <span>
#include <vector>

#include "base/stop.hpp"
#include "models/model.hpp"
#include "models/value.hpp"
#include "terms/term.hpp"

namespace norvi {

/// Holds a term at a value for one check: an uninterpreted term at any value, or a formula at true
/// or false.
struct Assumption {
  Term term;
  Value value;
};

/// An assumption that a refutation used.
struct Culprit {
  size_t assumption;
  /// If not empty, the refutation used only these bits of a bit-vector's value.
  std::vector<uint32_t> bits;
};

/// How long a check may go on.
enum class Effort {
  /// Until it answers, or is stopped.
  Full,
  /// For a question that the caller can do without, as the search for a model interpolant asks:
  /// where a full check would go on, it may answer STATUS_UNKNOWN once it has worked a few times as
  /// long as the last full check did.
  Brief,
};

/// An engine is made at the first check that needs it, with the conjuncts that it is about to be
/// given at level 0 and the flag that stops its checks. It keeps handles without protecting them:
/// discard it before a collection.
class Engine {
 public:
  virtual ~Engine() = default;

  virtual void add(Term formula) = 0;
  virtual void push() = 0;
  virtual void pop() = 0;

  /// STATUS_SAT, STATUS_UNSAT, STATUS_UNKNOWN or STATUS_INTERRUPTED.
  virtual smt_status_t check(std::span<const Assumption> assumptions, Effort effort) = 0;

  /// Right after STATUS_SAT: values for the uninterpreted terms that the engine has met.
  virtual Model model() = 0;
  /// Right after STATUS_UNSAT.
  virtual std::vector<Culprit> culprits() = 0;
};

}  // namespace norvi
