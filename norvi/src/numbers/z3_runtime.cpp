// The context is never deleted: objects with static lifetime may hold references into it until the
// process ends, and taking it apart would only delay the exit.
#include "numbers/z3_runtime.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#include "base/failure.hpp"

namespace norvi {
namespace {

[[noreturn]] void throw_failure(Z3_context, Z3_error_code error) {
  throw Failure{.code = INTERNAL_EXCEPTION, .badval = error};
}

/// A new context clears 17 MiB of tables, and faulting them in a small page at a time takes longer
/// than most problems do. Freeing one large block makes glibc serve the next from its heap and keep
/// it there, so that the tables land in memory for which we have asked for huge pages.
void reserve_huge_pages() {
  constexpr size_t kBytes = 22 << 20;
  constexpr size_t kPage = 4096;
  void* volatile block = std::malloc(kBytes + kPage);
  std::free(block);
  block = std::malloc(kBytes);
  const uintptr_t first_page = (reinterpret_cast<uintptr_t>(block) + kPage - 1) & ~(kPage - 1);
  if (block) madvise(reinterpret_cast<void*>(first_page), kBytes - kPage, MADV_HUGEPAGE);
  std::free(block);
}

/// In Z3 4.8.12 a search fares according to what its context searched before, and the first
/// search of a context even according to the expressions that existed then: a long chain of linear
/// equations that was built before it, even if that search asserted nothing, is searched many times
/// slower than one built after it. Searching nothing at once, in a solver kept for the context's
/// life, keeps the first problem of a process as fast as that of a new context; without it, one
/// nonlinear problem that takes milliseconds ran for over twenty seconds. Large linear problems are
/// safer still in private contexts of their own.
void keep_a_search_alive(Z3_context context) {
  const Z3_solver solver = Z3_mk_simple_solver(context);
  Z3_solver_inc_ref(context, solver);
  Z3_solver_check(context, solver);
}

Z3_context make_context() {
  reserve_huge_pages();
  const Z3_context context = new_z3_context();
  keep_a_search_alive(context);
  return context;
}

}  // namespace

Z3_context new_z3_context() {
  const Z3_config config = Z3_mk_config();
  const Z3_context context = Z3_mk_context_rc(config);
  Z3_del_config(config);
  if (!context) throw Failure{.code = INTERNAL_EXCEPTION};
  Z3_set_error_handler(context, throw_failure);
  return context;
}

Z3_context z3() {
  static const Z3_context context = make_context();
  return context;
}

Z3Ast z3_numeral(const Rational& value, Z3_sort sort) {
  const Integer& num = value.get_num();
  const Integer& den = value.get_den();
  if (den == 1 && num.fits_slong_p()) return Z3_mk_int64(z3(), num.get_si(), sort);
  if (num.fits_sint_p() && den.fits_sint_p())
    return Z3_mk_real(z3(), static_cast<int>(num.get_si()), static_cast<int>(den.get_si()));
  return Z3_mk_numeral(z3(), value.get_str().c_str(), sort);
}

Rational rational_of(Z3_ast numeral) {
  int64_t num = 0;
  int64_t den = 1;
  if (Z3_get_numeral_small(z3(), numeral, &num, &den)) return {Integer(num), Integer(den)};
  return Rational(Z3_get_numeral_string(z3(), numeral));
}

}  // namespace norvi
