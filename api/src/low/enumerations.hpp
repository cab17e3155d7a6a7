// The library's five enumerations serve as they are. Their checked conversions and their names come
// from the tables in the library's header, so the two cannot drift apart.
#pragma once

#include <norvi.h>

#include <cstdint>
#include <string>

#include "format/format.hpp"

namespace Norvi2 {

using smt_status = smt_status_t;
using term_constructor = term_constructor_t;
using qval_tag = qval_tag_t;
using norvi_gen_mode = norvi_gen_mode_t;
using error_code = error_code_t;

/// The statuses that are no answer.
enum class smt_inconclusive_status : uint32_t {
  STATUS_IDLE = ::STATUS_IDLE,
  STATUS_SEARCHING = ::STATUS_SEARCHING,
  STATUS_UNKNOWN = ::STATUS_UNKNOWN,
  STATUS_INTERRUPTED = ::STATUS_INTERRUPTED,
  STATUS_ERROR = ::STATUS_ERROR,
};

constexpr smt_status widen(smt_inconclusive_status status) { return smt_status(status); }

template <class Enum>
struct Enumeration {
  using ctype = std::underlying_type_t<Enum>;

  static constexpr int64_t to_int(Enum value) { return static_cast<ctype>(value); }
  /// Raises a Failure for an integer that names no constant.
  static Enum of_int(int64_t value);

  static constexpr bool equal(Enum a, Enum b) { return a == b; }
  static void pp(Format::Formatter& out, Enum value);
  static std::string show(Enum value);
};

namespace BaseTypes {

#define NORVI_DERIVE(name)                                       \
  inline constexpr auto equal_##name = Enumeration<name>::equal; \
  inline constexpr auto pp_##name = Enumeration<name>::pp;       \
  inline constexpr auto show_##name = Enumeration<name>::show;
NORVI_DERIVE(smt_inconclusive_status)
NORVI_DERIVE(smt_status)
NORVI_DERIVE(term_constructor)
NORVI_DERIVE(qval_tag)
NORVI_DERIVE(norvi_gen_mode)
NORVI_DERIVE(error_code)
#undef NORVI_DERIVE

}  // namespace BaseTypes
}  // namespace Norvi2
