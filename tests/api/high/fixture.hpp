// What lets one test run under all three policies.
#pragma once

#include <gtest/gtest.h>

#include "high/high.hpp"

namespace Norvi2::High {

using Policies = testing::Types<NoErrorHandling, ExceptionsErrorHandling, SumErrorHandling>;

/// For setting a test up, and for the tests in which the policy plays no part.
using API = Make<ExceptionsErrorHandling>;

struct Library : testing::Test {
  Library() { norvi_init(); }
  ~Library() override { norvi_exit(); }
};

template <class EH>
struct UnderPolicy : Library {};

#define SUITE_UNDER_EVERY_POLICY(Name) \
  template <class EH>                  \
  using Name = UnderPolicy<EH>;        \
  TYPED_TEST_SUITE(Name, Policies)

/// The value of an outcome that must not be a failure.
template <class T>
T ok(T outcome) {
  return outcome;
}

template <class T>
T ok(SumErrorHandling::t<T> outcome) {
  return std::get<SumErrorHandling::Ok<T>>(std::move(outcome)).value;
}

/// The name of the library's error, the message of a bindings error, or "none".
template <class EH>
std::string failure_of(auto call) {
  const auto code = [](const LibraryError& e) { return BaseTypes::show_error_code(e.code); };
  if constexpr (std::is_same_v<EH, SumErrorHandling>) {
    const auto outcome = call();
    if (outcome.index() == 0) return "none";
    return Common::match(std::get<1>(outcome), code,
                         [](const BindingsError& e) { return e.message; });
  } else {
    try {
      call();
      return "none";
    } catch (const typename EH::NorviException& e) {
      return code(e);
    } catch (const typename EH::NorviBindingsException& e) {
      return e.message;
    }
  }
}

#define FAILURE_OF(...) failure_of<TypeParam>([&] { return __VA_ARGS__; })

template <class EH>
constexpr bool kChecks = !std::is_same_v<EH, NoErrorHandling>;

inline term_t unknown(type_t type) { return norvi_new_uninterpreted_term(type); }
inline term_t boolean() { return unknown(norvi_bool_type()); }
inline term_t integer() { return unknown(norvi_int_type()); }
inline term_t real() { return unknown(norvi_real_type()); }
inline term_t word(int width) { return unknown(norvi_bv_type(width)); }
inline term_t number(int num, int den = 1) { return norvi_rational32(num, den); }
inline term_t bits(const char* digits) { return norvi_parse_bvbin(digits); }

/// A model of formulas that must have one. It goes with the library.
inline model_t* model_of(TermList formulas) {
  const auto [status, model] = API::check_formulas(formulas, {.model = true});
  if (status != STATUS_SAT) throw std::logic_error("no model");
  return *model;
}

inline bool entails(term_t premise, term_t conclusion) {
  return API::check_formulas({premise, norvi_not(conclusion)}).first == STATUS_UNSAT;
}

}  // namespace Norvi2::High
