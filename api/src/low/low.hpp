// What raw C results need before a typed interface can use them. The functions and records
// themselves are those of the library's header, unchanged.
#pragma once

#include <norvi.h>

#include <cstdint>
#include <utility>
#include <variant>

#include "common/hash_table.hpp"
#include "funptr/funptr.hpp"
#include "low/enumerations.hpp"

namespace Norvi2 {

/// The interface's ordinary integer. It reaches a narrower C type by keeping its low bits.
using Int = int64_t;
/// The result of an operation that has nothing to say.
using Unit = std::monostate;

namespace Low {

using uint_t = uint32_t;
using sint_t = int32_t;
using unit_t = int32_t;
using bool_t = int32_t;
using ::context_t, ::model_t, ::ctx_config_t, ::param_t, ::term_t, ::type_t;
using ::error_report_t, ::interpolation_context_t;
using ::smt_status_t, ::term_constructor_t, ::qval_tag_t, ::norvi_gen_mode_t, ::error_code_t;
using ::term_vector_t, ::type_vector_t, ::qval_t, ::qval_vector_t;

// Supplies the stateless helpers that stand between raw C values and typed callers. The types in
// Conv pair a read, for values that come from C, with a write, for values that go to it; reading
// an enumeration is checked, while writing an integer merely narrows it. The predicates at the end
// tell success from failure for the different kinds of result, and have to be applied before a
// read that would hide an error value.
inline constexpr term_t null_term = NULL_TERM;
inline constexpr type_t null_type = NULL_TYPE;

namespace Types {

using namespace BaseTypes;

constexpr Int sint_to_int(sint_t value) { return value; }
constexpr Int uint_to_int(uint_t value) { return value; }
constexpr sint_t sint_of_int(Int value) { return static_cast<sint_t>(value); }
// Negative input wraps around, so -1 becomes 4294967295.
constexpr uint_t uint_of_int(Int value) { return static_cast<uint_t>(value); }

// Subtracting two truth values gives -1, 0 or 1 and cannot overflow, as a - b could for distant
// integers. The type is part of each function's name because several of these types are the same
// int32_t, and plain overloads would collide.
#define NORVI_ORDERED(type)                                      \
  constexpr bool equal_##type(type a, type b) { return a == b; } \
  constexpr int compare_##type(type a, type b) { return (a > b) - (a < b); }
NORVI_ORDERED(uint_t)
NORVI_ORDERED(sint_t)
NORVI_ORDERED(unit_t)
NORVI_ORDERED(bool_t)
NORVI_ORDERED(term_t)
NORVI_ORDERED(type_t)
NORVI_ORDERED(smt_status_t)
NORVI_ORDERED(term_constructor_t)
NORVI_ORDERED(qval_tag_t)
NORVI_ORDERED(norvi_gen_mode_t)
NORVI_ORDERED(error_code_t)
#undef NORVI_ORDERED

template <class Value>
using Hsint = Common::HashTable<sint_t, Value>;
// The same type as Hsint, as is HTerms, so the compiler does not stop a table of types from being
// used with terms.
template <class Value>
using HTypes = Hsint<Value>;
template <class Value>
using HTerms = Hsint<Value>;

}  // namespace Types

namespace Conv {

// Reading discards the integer, even a negative one, so a failure must be detected beforehand.
struct unit {
  static constexpr Unit read(unit_t) { return {}; }
  static constexpr unit_t write(Unit) { return 0; }
};

// Anything but 0 reads as true, including an error result of -1, so the raw value has to be
// checked first.
struct bool_ {
  static constexpr bool read(bool_t value) { return value != 0; }
  static constexpr bool_t write(bool value) { return value; }
};

// Reading widens to 64 bits and loses nothing for the two types used below, while writing keeps
// only the low bits.
template <class C>
struct Integral {
  static constexpr Int read(C value) { return value; }
  static constexpr C write(Int value) { return static_cast<C>(value); }
};

using uint = Integral<uint_t>;
using sint = Integral<sint_t>;

// Reading throws a Failure for an integer that names no constant. Writing needs no check, as it
// already has a constant.
template <class Enum>
struct Enumerated {
  static Enum read(std::underlying_type_t<Enum> value) { return Enumeration<Enum>::of_int(value); }
  static constexpr Enum write(Enum value) { return value; }
};

using smt_status = Enumerated<smt_status_t>;
using term_constructor = Enumerated<term_constructor_t>;
using qval_tag = Enumerated<qval_tag_t>;
using norvi_gen_mode = Enumerated<norvi_gen_mode_t>;
using error_code = Enumerated<error_code_t>;

}  // namespace Conv

/// A vector record, with the library's functions for it.
template <class Record, void (*Init)(Record*), void (*Delete)(Record*), void (*Reset)(Record*)>
struct VectorDescription {
  using ctype = Record;
  static constexpr auto init = Init;
  // The underscore is needed because delete is a keyword.
  static constexpr auto delete_ = Delete;
  static constexpr auto reset = Reset;
};

using term_vector_desc = VectorDescription<term_vector_t, norvi_init_term_vector,
                                           norvi_delete_term_vector, norvi_reset_term_vector>;
using type_vector_desc = VectorDescription<type_vector_t, norvi_init_type_vector,
                                           norvi_delete_type_vector, norvi_reset_type_vector>;
using qval_vector_desc = VectorDescription<qval_vector_t, norvi_init_qval_vector,
                                           norvi_delete_qval_vector, norvi_reset_qval_vector>;

// For results where 0 is meaningful, such as a test that answers no or a handle numbered 0.
constexpr bool sintcheck(sint_t result) { return result >= 0; }
// For results where 0 also signals failure.
constexpr bool strict_sintcheck(sint_t result) { return result > 0; }
// An unsigned result cannot be negative, so 0 is the only value left to signal failure.
constexpr bool uintcheck(uint_t result) { return result > 0; }
constexpr bool ptrcheck(const void* result) { return result != nullptr; }

}  // namespace Low
}  // namespace Norvi2
