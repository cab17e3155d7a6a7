// The library's tables of names, one for types and one for terms.
#pragma once

#include "high/glue.hpp"

namespace Norvi2::High {

// Wraps one table of names, whose five library functions are the template arguments. Types and
// terms are both `int32_t` handles, so the same code serves either table and only the functions
// tell them apart.
template <class EH, auto set_name, auto remove_name, auto get_by_name, auto clear_name,
          auto get_name>
struct NameTable {
  using G = Glue<EH>;

  static auto set(int32_t handle, const std::string& name) {
    return G::toUnit(set_name(handle, name.c_str()));
  }
  static void remove(const std::string& name) { remove_name(name.c_str()); }
  // A missing name is an ordinary answer here, so the raw result is tested directly and never
  // reaches the policy. `of_name` makes the same lookup but treats a missing name as a failed
  // call.
  static bool is_name(const std::string& name) { return Low::sintcheck(get_by_name(name.c_str())); }
  static auto of_name(const std::string& name) { return G::toHandle(get_by_name(name.c_str())); }
  static auto clear(int32_t handle) { return G::toUnit(clear_name(handle)); }
  // Related to `to_name` as `is_name` is to `of_name`: a null pointer means false, not a failure.
  static bool has_name(int32_t handle) { return Low::ptrcheck(get_name(handle)); }
  static auto to_name(int32_t handle) { return G::toString(get_name(handle)); }
};

template <class EH>
using TypeNames = NameTable<EH, norvi_set_type_name, norvi_remove_type_name, norvi_get_type_by_name,
                            norvi_clear_type_name, norvi_get_type_name>;
template <class EH>
using TermNames = NameTable<EH, norvi_set_term_name, norvi_remove_term_name, norvi_get_term_by_name,
                            norvi_clear_term_name, norvi_get_term_name>;

/// Checks a new handle and gives it the name, if there is one.
template <class EH, class Names>
Outcome<EH, int32_t> named(int32_t result, const std::optional<std::string>& name) {
  // The handle is checked before it is named, so under a testing policy a failed creation never
  // reaches `Names::set`.
  return EH::bind(EH::return_sint(result), [&](int32_t handle) {
    if (!name) return EH::return_(handle);
    // Naming yields only a `Unit`, so the handle is put back in its place. If naming fails, that
    // failure is the outcome, even though the handle was already created.
    return Glue<EH>::fmap(Names::set(handle, *name), [&](Unit) { return handle; });
  });
}

}  // namespace Norvi2::High
