// Lists on their way to and from the library.
#pragma once

#include <gmpxx.h>

#include <initializer_list>
#include <span>
#include <tuple>
#include <type_traits>
#include <vector>

#include "common/list.hpp"
#include "low/low.hpp"

namespace Norvi2::High {

inline constexpr auto uint32_of_int = Low::Types::uint_of_int;
inline constexpr auto uint32_to_int = Low::Types::uint_to_int;

/// A list borrowed for one call: a vector, a span, or elements in braces.
template <class T>
struct List : std::span<const T> {
  using std::span<const T>::span;
  List(std::span<const T> elements) : std::span<const T>(elements) {}
  List(std::initializer_list<T> elements) : std::span<const T>(elements.begin(), elements.size()) {}

  uint32_t count() const { return uint32_of_int(this->size()); }
};

using TermList = List<term_t>;
using TypeList = List<type_t>;
using Terms = std::vector<term_t>;
/// Least significant first.
using Bits = std::vector<bool>;

inline std::vector<Low::bool_t> ofBits(const Bits& bits) { return {bits.begin(), bits.end()}; }

// The library only reads a number in an array, so a shallow copy of GMP's record is enough.
inline __mpz_struct to_c(const mpz_class& z) { return *z.get_mpz_t(); }
inline __mpq_struct to_c(const mpq_class& q) { return *q.get_mpq_t(); }
template <class T>
requires std::is_integral_v<T> T to_c(T value) { return value; }

/// Component i of each tuple, as an array of the C parameter's element type.
template <size_t i, class Element, class Tuple>
auto column(List<Tuple> tuples) {
  const auto component = [](const Tuple& tuple) {
    return static_cast<std::remove_cv_t<std::remove_extent_t<Element>>>(to_c(std::get<i>(tuple)));
  };
  return Common::List::map(component, tuples);
}

/// Calls f with the count and one array for each component of the tuples, then the rest.
template <class Result, class... Parameters, class Tuple, class... Rest>
Result ofTuples(Result (*f)(uint32_t, Parameters...), List<Tuple> tuples, Rest... rest) {
  using Arrays = std::tuple<Parameters...>;
  return [&]<size_t... i>(std::index_sequence<i...>) {
    return f(
        tuples.count(),
        reinterpret_cast<std::tuple_element_t<i, Arrays>>(
            column<i, std::remove_pointer_t<std::tuple_element_t<i, Arrays>>>(tuples).data())...,
        rest...);
  }
  (std::make_index_sequence<std::tuple_size_v<Tuple>>());
}

/// One of the library's vector records, for the length of a call.
template <class Description>
class Vector {
 public:
  Vector() { Description::init(&record_); }
  ~Vector() { Description::delete_(&record_); }
  Vector(const Vector&) = delete;
  Vector& operator=(const Vector&) = delete;

  typename Description::ctype* address() { return &record_; }
  auto to_list() const { return std::vector(record_.data, record_.data + record_.size); }

 private:
  typename Description::ctype record_{};
};

using TypeVector = Vector<Low::type_vector_desc>;
using TermVector = Vector<Low::term_vector_desc>;
using QValVector = Vector<Low::qval_vector_desc>;

}  // namespace Norvi2::High
