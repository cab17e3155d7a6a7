// Terms: handles into a table in which equal structure is stored once. The low bit of a handle
// negates a Boolean term, so negation costs nothing and is its own inverse.
//
// Nodes never move, so a span or a number read from a term stays valid while more terms are built.
#pragma once

#include <norvi.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "numbers/bitvector.hpp"
#include "numbers/rational.hpp"
#include "terms/type.hpp"

namespace norvi {

using Kind = term_constructor_t;

/// What occurs anywhere in a term, kept at each node so that asking costs nothing.
enum Feature : uint16_t {
  kVariables = 1 << 0,    ///< a variable, free or bound
  kQuantifiers = 1 << 1,  ///< forall
  kLambdas = 1 << 2,
  kBitVectors = 1 << 3,
  kReals = 1 << 4,      ///< an unknown of type Real
  kIntegers = 1 << 5,   ///< an unknown of type Int, a rounding, div, mod, is_int or divides
  kNonLinear = 1 << 6,  ///< an arithmetic product, or a divisor that is not a constant
  kDivisions = 1 << 7,  ///< an arithmetic divisor that may be zero
  kFunctions = 1 << 8,
  kTuples = 1 << 9,
  kSorts = 1 << 10,    ///< a scalar or uninterpreted type
  kChoices = 1 << 11,  ///< abs, or an ite that is not Boolean
  kNumbers = 1 << 12,  ///< any arithmetic term, if only a constant
};
using Features = uint16_t;

struct Node;

class Term {
 public:
  /// The null term.
  constexpr Term() = default;
  constexpr explicit Term(term_t handle) : handle_(handle) {}
  /// Fails unless the handle names a live term.
  static Term checked(term_t handle);

  constexpr term_t handle() const { return handle_; }
  constexpr bool is_null() const { return handle_ < 0; }
  /// Small, dense, and shared by a term and its negation.
  constexpr uint32_t index() const { return static_cast<uint32_t>(handle_) >> 1; }

  /// Of a Boolean term. False is the negation of true.
  constexpr Term operator!() const { return Term(handle_ ^ 1); }
  constexpr bool is_negated() const { return handle_ & 1; }
  constexpr Term positive() const { return Term(handle_ & ~1); }
  constexpr Term negated_if(bool negate) const { return Term(handle_ ^ term_t{negate}); }

  Kind kind() const;
  Type type() const;
  uint32_t width() const { return type().width(); }
  Features features() const;
  bool has(Features any_of) const { return features() & any_of; }
  /// One of 64 bits for each variable and uninterpreted term inside: where two signatures share no
  /// bit, the terms share no unknown.
  uint64_t signature() const;

  /// A Boolean, arithmetic, bit-vector or scalar constant.
  bool is_constant() const { return kind() <= NORVI_SCALAR_CONSTANT; }
  /// A variable or an uninterpreted term.
  bool is_unknown() const { return kind() == NORVI_VARIABLE || kind() == NORVI_UNINTERPRETED_TERM; }

  /// Every direct subterm: for a sum its monomials, for a product its factors, for a projection
  /// its argument, and otherwise as norvi_term_child lists them.
  std::span<const Term> children() const;
  size_t arity() const { return children().size(); }
  Term operator[](size_t i) const { return children()[i]; }

  /// Of an arithmetic or bit-vector constant. Here and in a BV_SUM, bit-vectors read as unsigned.
  const Rational& number() const;
  BitVector bitvector() const { return {width(), number().get_num()}; }
  /// Of a sum: constant_part() plus each coefficient(i) times child i.
  const Rational& coefficient(size_t i) const;
  const Rational& constant_part() const;
  /// Of factor i of a product.
  uint32_t exponent(size_t i) const;
  /// A scalar constant's index, a BIT_TERM's bit, or a SELECT_TERM's component counted from 0.
  uint32_t position() const;

  friend constexpr auto operator<=>(Term, Term) = default;

 private:
  const Node& node() const;
  Term parameter(size_t i) const;

  term_t handle_ = NULL_TERM;
};

using Terms = std::vector<Term>;
using TermSpan = std::span<const Term>;

inline constexpr Term true_term{2};
inline constexpr Term false_term{3};

/// One entry of the table. Only this layer looks inside.
struct Node {
  /// The children, then the parameters: a sum's coefficients and constant part as constant terms,
  /// a product's exponents, or a position.
  Terms words;
  const Rational* number = nullptr;
  uint64_t signature = 0;
  Term self;  ///< null while the entry is free
  Type type;
  Kind kind = NORVI_CONSTRUCTOR_ERROR;
  uint32_t arity = 0;
  uint32_t hash = 0;
  Features features = 0;
};

namespace detail {

inline constexpr uint32_t kChunkBits = 12;
extern Node* node_chunks[];

inline Node& node_at(uint32_t index) {
  return node_chunks[index >> kChunkBits][index & ((1u << kChunkBits) - 1)];
}

}  // namespace detail

inline const Node& Term::node() const { return detail::node_at(index()); }
inline Term Term::parameter(size_t i) const { return node().words[node().arity + i]; }

inline Kind Term::kind() const {
  return is_negated() && *this != false_term ? NORVI_NOT_TERM : node().kind;
}

inline TermSpan Term::children() const {
  if (is_negated() && *this != false_term) return {&node().self, 1};
  return {node().words.data(), node().arity};
}

inline Type Term::type() const { return node().type; }
inline Features Term::features() const { return node().features; }
inline uint64_t Term::signature() const { return node().signature; }
inline const Rational& Term::number() const { return *node().number; }
inline const Rational& Term::coefficient(size_t i) const { return parameter(i).number(); }
inline const Rational& Term::constant_part() const { return node().words.back().number(); }
inline uint32_t Term::exponent(size_t i) const { return parameter(i).handle(); }
inline uint32_t Term::position() const { return parameter(0).handle(); }

}  // namespace norvi

template <>
struct std::hash<norvi::Term> {
  size_t operator()(norvi::Term t) const noexcept { return t.handle(); }
};
