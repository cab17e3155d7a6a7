// From a model's value to a term that has it.
#pragma once

#include <numeric>

#include "high/term.hpp"
#include "high/type.hpp"

namespace Norvi2::High {

// Turns a model value into a term, with a call operator for each alternative of value_view. Simple
// values become constants directly, while tuples and functions hold nodes that go through convert,
// which is how nested values are reached. A function becomes a lambda over new variables whose
// body is a chain of if-then-else terms. Algebraic values raise an error.
template <class EH>
struct ValueAsTerm {
  using Term = TermModule<EH>;
  using Made = Outcome<EH, term_t>;
  using ML = Common::MList<EH>;

  // Must be set before a tuple or function is visited, since calling an empty std::function
  // throws. A node means nothing without its model, so the callback has to supply the model.
  std::function<Made(const qval_t&)> convert;

  Made operator()(const Value::Bool& v) const { return Term::bool_(v.value); }
  Made operator()(const Value::Rational& v) const { return Term::Arith::mpq(v.value); }
  Made operator()(const Value::BV& v) const { return Term::BV::bvconst_from_list(v.bits); }
  Made operator()(const Value::Scalar& v) const { return Term::constant(v.type, v.index); }

  Made operator()(const Value::Algebraic&) const {
    return EH::template raise_bindings_error<term_t>("Cannot convert an algebraic value to a term");
  }

  Made operator()(const Value::Tuple& v) const {
    return EH::bind(ML::template map<term_t>(convert, v.components), Term::tuple);
  }

  Made operator()(const Value::Fun& f) const {
    return EH::bind(TypeModule<EH>::reveal(f.func), [&](const typestruct& type) -> Made {
      const auto* signature = std::get_if<FunctionType>(&type);
      if (!signature)
        return EH::template raise_bindings_error<term_t>("fun val should have fun type");
      // Makes one variable per domain type, in order, because matches pairs variables with
      // arguments by position.
      return EH::bind(ML::template map<term_t>(Term::new_variable, signature->domain),
                      [&](const Terms& variables) { return lambda(variables, f); });
    });
  }

 private:
  /// Each mapping is tested before those that precede it, and the default comes last.
  Made lambda(const Terms& variables, const Value::Fun& f) const {
    // Wraps the term built so far as the else branch. With the default d and the mappings 1 to a
    // and 2 to b, the body is ite(x = 2, b, ite(x = 1, a, d)).
    const auto add_case = [&](term_t otherwise, const function_value::Mapping& mapping) {
      return EH::bind(matches(variables, mapping.first), [&](term_t condition) {
        return EH::bind(convert(mapping.second),
                        [&](term_t result) { return Term::ite(condition, result, otherwise); });
      });
    };
    return EH::bind(ML::template fold<term_t>(add_case, convert(f.default_value), f.mappings),
                    [&](term_t body) { return Term::lambda(variables, body); });
  }

  Made matches(const Terms& variables, const Nodes& args) const {
    // Guards the indexing of variables below, and is thrown as an exception instead of going
    // through EH.
    if (variables.size() != args.size()) throw Common::Failure("bug in qval_as_term");
    std::vector<size_t> last_first(args.size());
    // Filling through reverse iterators gives 2, 1, 0 for three arguments, so the equality for the
    // last argument stands first in the conjunction.
    std::iota(last_first.rbegin(), last_first.rend(), 0);
    const auto equality = [&](size_t i) {
      return EH::bind(convert(args[i]),
                      [&](term_t value) { return Term::eq(variables[i], value); });
    };
    return EH::bind(ML::template map<term_t>(equality, last_first), Term::andN);
  }
};

}  // namespace Norvi2::High
