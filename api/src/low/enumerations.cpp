/*
 * Converts integers to enumeration constants and constants to names. Each table expands into a
 * switch from value to name, and of_int, show and pp all depend on checked_name, which throws a
 * Failure for a value the switch does not know. The instantiations at the end provide these
 * definitions to other translation units.
 */
#include "low/enumerations.hpp"

#include "common/failures.hpp"

namespace Norvi2 {
namespace {

/// Null for an integer that names no constant.
template <class Enum>
const char* name_of(int64_t value);

// Two entries with the same value in one table would give duplicate case labels and fail to
// compile.
#define CASE(name, value) \
  case value:             \
    return #name;
#define NAMES(Enum, TABLE)                   \
  template <>                                \
  const char* name_of<Enum>(int64_t value) { \
    switch (value) {                         \
      TABLE(CASE)                            \
      default: return nullptr;               \
    }                                        \
  }
NAMES(smt_status, NORVI_SMT_STATUSES)
NAMES(term_constructor, NORVI_TERM_CONSTRUCTORS)
NAMES(qval_tag, NORVI_QVAL_TAGS)
NAMES(norvi_gen_mode, NORVI_GEN_MODES)
NAMES(error_code, NORVI_ERROR_CODES)

template <>
const char* name_of<smt_inconclusive_status>(int64_t value) {
  // The shared table also names the two answers, so they are ruled out first. STATUS_SAT thus
  // converts as an smt_status but raises a Failure here.
  return value == STATUS_SAT || value == STATUS_UNSAT ? nullptr : name_of<smt_status>(value);
}

template <class Enum>
const char* checked_name(int64_t value) {
  if (const char* name = name_of<Enum>(value)) return name;
  throw Common::Failure("enum to_int");
}

}  // namespace

template <class Enum>
Enum Enumeration<Enum>::of_int(int64_t value) {
  // Called only for its exception: the name is dropped, and the cast is not reached for an unknown
  // value.
  checked_name<Enum>(value);
  return static_cast<Enum>(value);
}

template <class Enum>
void Enumeration<Enum>::pp(Format::Formatter& out, Enum value) {
  Format::fprintf(out, "%s", show(value));
}

template <class Enum>
std::string Enumeration<Enum>::show(Enum value) {
  // Puts a backquote in front, so a constant listed as STATUS_IDLE is shown as `STATUS_IDLE.
  return std::string("`") + checked_name<Enum>(to_int(value));
}

template struct Enumeration<smt_inconclusive_status>;
template struct Enumeration<smt_status>;
template struct Enumeration<term_constructor>;
template struct Enumeration<qval_tag>;
template struct Enumeration<norvi_gen_mode>;
template struct Enumeration<error_code>;

}  // namespace Norvi2
