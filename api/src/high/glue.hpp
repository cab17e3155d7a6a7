// How a library function becomes an operation of a policy. Each kind of result is checked and
// converted here once, so that a wrapper only says which function and which kind.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "high/arguments.hpp"
#include "high/policies.hpp"

namespace Norvi2::High {

/// `convert` of `f`, with f's own parameters.
template <auto f, auto convert>
struct Composed;

template <class Result, class... Parameters, Result (*f)(Parameters...), auto convert>
struct Composed<f, convert> {
  auto operator()(Parameters... args) const { return convert(f(args...)); }
};

template <class EH>
struct Glue {
  template <class T>
  using t = Outcome<EH, T>;

  template <class M, class F>
  static auto fmap(M outcome, F f) {
    return EH::bind(std::move(outcome),
                    [&](auto value) { return EH::return_(f(std::move(value))); });
  }

  static t<int32_t> toHandle(int32_t result) { return EH::return_sint(result); }
  static t<bool> toBool(int32_t result) { return fmap(toHandle(result), Low::Conv::bool_::read); }
  static t<Unit> toUnit(int32_t result) { return fmap(toHandle(result), Low::Conv::unit::read); }
  static t<Int> toInts(int32_t result) { return fmap(toHandle(result), Low::Conv::sint::read); }
  static t<Int> toIntu(uint32_t result) {
    return fmap(EH::return_uint(result), Low::Conv::uint::read);
  }

  static t<std::string> toStringR(const char* text) {
    if (!text) return EH::template raise_bindings_error<std::string>("String is null pointer");
    return EH::return_(std::string(text));
  }

  static t<std::string> toString(const char* text) {
    return EH::bind(EH::return_ptr(text), toStringR);
  }

  /// For a string that the library made for the caller.
  static t<std::string> takeString(char* text) {
    const std::unique_ptr<char, void (*)(char*)> owner(text, norvi_free_string);
    return toString(text);
  }

  /// Reads the output arguments, if the result passes the signed check.
  template <class Read>
  static auto then_read(int32_t result, Read read) {
    return fmap(toHandle(result), [&](int32_t) { return read(); });
  }

  // Each of these calls f with the inputs and then its output arguments, zero-filled.

  template <class Cell, class As = Cell, class F, class... Inputs>
  static t<As> alloc1(F f, Inputs... inputs) {
    Cell cell{};
    return then_read(f(inputs..., &cell), [&] { return static_cast<As>(cell); });
  }

  template <class First, class Second, class F, class... Inputs>
  static t<std::pair<First, Second>> alloc2(F f, Inputs... inputs) {
    std::pair<First, Second> cells{};
    return then_read(f(inputs..., &cells.first, &cells.second), [&] { return cells; });
  }

  template <class Cell, class As = Cell, class F, class... Inputs>
  static t<std::vector<As>> allocL(size_t n, F f, Inputs... inputs) {
    std::vector<Cell> cells(n);
    return then_read(f(inputs..., cells.data()),
                     [&] { return std::vector<As>(cells.begin(), cells.end()); });
  }

  template <class F, class... Inputs>
  static t<mpz_class> toZ1(F f, Inputs... inputs) {
    mpz_class z;
    return then_read(f(inputs..., z.get_mpz_t()), [&] { return std::move(z); });
  }

  template <class F, class... Inputs>
  static t<mpq_class> toQ1(F f, Inputs... inputs) {
    mpq_class q;
    return then_read(f(inputs..., q.get_mpq_t()), [&] { return std::move(q); });
  }

  template <class Vector = TermVector, class F, class... Inputs>
  static t<Terms> toList(F f, Inputs... inputs) {
    Vector vector;
    return then_read(f(inputs..., vector.address()), [&] { return vector.to_list(); });
  }
};

// The kinds of wrapper. Each takes the C function's parameters and gives its result as an outcome.
template <class EH, auto f>
using Handle = Composed<f, Glue<EH>::toHandle>;
template <class EH, auto f>
using Test = Composed<f, Glue<EH>::toBool>;
template <class EH, auto f>
using Action = Composed<f, Glue<EH>::toUnit>;
template <class EH, auto f>
using Signed = Composed<f, Glue<EH>::toInts>;
template <class EH, auto f>
using Size = Composed<f, Glue<EH>::toIntu>;

/// A handle made from a list of terms.
template <class EH, auto f>
struct OfTerms {
  auto operator()(TermList terms) const { return EH::return_sint(f(terms.count(), terms.data())); }
};

/// A handle made from a text.
template <class EH, auto f>
struct OfString {
  auto operator()(const std::string& text) const { return EH::return_sint(f(text.c_str())); }
};

}  // namespace Norvi2::High
