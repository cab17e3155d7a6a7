#include "engines/z3/private_context.hpp"

#include <mutex>
#include <vector>

#include "base/per_process.hpp"

namespace norvi {
namespace {

/// Making a context costs milliseconds, more than many a problem takes, and a script that checks
/// again and again makes an engine at each check. A thread of the library's own may free a context
/// as the process ends.
class Spares {
 public:
  static Spares& all() { return of_this_process<Spares>(); }

  Z3_context take() {
    {
      const std::lock_guard held(mutex_);
      if (!contexts_.empty()) {
        const Z3_context context = contexts_.back();
        contexts_.pop_back();
        return context;
      }
    }
    return new_z3_context();
  }

  void give(Z3_context context) {
    constexpr size_t kMostKept = 2;
    {
      const std::lock_guard held(mutex_);
      if (contexts_.size() < kMostKept) {
        contexts_.push_back(context);
        return;
      }
    }
    Z3_del_context(context);
  }

 private:
  std::mutex mutex_;
  std::vector<Z3_context> contexts_;
};

/// In the process's context, if it is one of the numbers' or Booleans'.
Z3_sort simple_sort(Z3_context context, Z3_sort sort) {
  switch (Z3_get_sort_kind(context, sort)) {
    case Z3_BOOL_SORT: return Z3_mk_bool_sort(z3());
    case Z3_INT_SORT: return Z3_mk_int_sort(z3());
    case Z3_REAL_SORT: return Z3_mk_real_sort(z3());
    case Z3_BV_SORT: return Z3_mk_bv_sort(z3(), Z3_get_bv_sort_size(context, sort));
    default: return nullptr;
  }
}

}  // namespace

PrivateContext::PrivateContext() : context_(Spares::all().take()) { ++open_; }

PrivateContext::~PrivateContext() {
  if (passes_on_)
    Spares::all().give(context_);
  else
    Z3_del_context(context_);
  --open_;
}

/// Nearly every value that comes back is a rational number or a truth value, which are rebuilt at
/// a fraction of what a translation costs. Truth values and irrational numbers are numerals
/// too.
Z3Ast PrivateContext::exported(Z3_ast theirs) const {
  if (!theirs) return {};
  const Z3_sort sort = simple_sort(context_, Z3_get_sort(context_, theirs));
  if (sort == Z3_mk_bool_sort(z3())) {
    const Z3_lbool truth = Z3_get_bool_value(context_, theirs);
    if (truth != Z3_L_UNDEF) return truth == Z3_L_TRUE ? Z3_mk_true(z3()) : Z3_mk_false(z3());
  } else if (sort && Z3_is_numeral_ast(context_, theirs) &&
             !Z3_is_algebraic_number(context_, theirs)) {
    return Z3_mk_numeral(z3(), Z3_get_numeral_string(context_, theirs), sort);
  }
  return Z3_translate(context_, theirs, z3());
}

}  // namespace norvi
