/*
 * Reads values out of a model and rebuilds them as C++ data or as terms. Where a result has a
 * variable length, the code first asks for the width or arity, then lends the library a buffer of
 * that size. reveal picks the reader by the node's tag and opens one level, leaving the parts of a
 * tuple as nodes, while val_as_term and qval_as_term work together to turn a whole value into a
 * term. Steps are chained with EH::bind, which leaves the handling of failures to the policy.
 */
#include "high/model.hpp"

#include "high/algebraic.hpp"
#include "high/term.hpp"

namespace Norvi2::High {
namespace {

// Computes numerator / 2^power exactly: 5 with power 3 gives 5/8.
mpq_class dyadic(const mpz_class& numerator, Int power) { return mpq_class(numerator) >> power; }

// Unpacks f into a dense list, constant term first, with zeros kept: x^2 - 2 gives {-2, 0, 1},
// which is degree + 1 entries.
std::vector<mpz_class> coefficients_of(const lp_upolynomial_t* f) {
  std::vector<__mpz_struct> raw(Libpoly::UPolynomial::degree(f) + 1);
  // The library assigns into existing numbers, so each raw record must be initialised before
  // unpack.
  for (__mpz_struct& z : raw) mpz_init(&z);
  Libpoly::UPolynomial::unpack(f, raw.data());
  std::vector<mpz_class> coefficients(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    // The swap hands the digits over without copying; the clear then frees what the new number
    // held before, so nothing is freed twice.
    mpz_swap(coefficients[i].get_mpz_t(), &raw[i]);
    mpz_clear(&raw[i]);
  }
  return coefficients;
}

algebraic_value algebraic_treat(const std::shared_ptr<lp_algebraic_number_t>& number) {
  using namespace Algebraic;
  const Number x = number.get();
  // A record that an unchecked call failed to fill has no polynomial either.
  const auto* f = is_point(x) ? nullptr : Libpoly::AlgebraicNumber::f(x);
  // Without a polynomial the list is empty and the degree below becomes 0 - 1 = -1. With {-2, 0,
  // 1} it is 3 - 1 = 2.
  const auto coefficients = f ? coefficients_of(f) : std::vector<mpz_class>();
  // The result shares ownership of the number, so the library's record lives as long as the value
  // made from it.
  return {.number = number,
          .a = dyadic(a_num(x), a_pow(x)),
          .b = dyadic(b_num(x), b_pow(x)),
          .a_open = a_open(x),
          .b_open = b_open(x),
          .degree = std::ssize(coefficients) - 1,
          .coefficients = coefficients};
}

// The subject is a term or the address of a node, whichever f takes between the model and the
// output record.
template <class EH>
Outcome<EH, algebraic_value> read_algebraic(auto f, model_t* m, auto subject) {
  const auto number = Libpoly::AlgebraicNumber::make();
  return Glue<EH>::then_read(f(m, subject, number.get()), [&] { return algebraic_treat(number); });
}

template <class EH>
Outcome<EH, value_view> reveal_function(model_t* m, const qval_t& node) {
  using Model = ModelModule<EH>;
  const auto expand = [m](const qval_t& mapping) { return Model::val_expand_mapping(m, mapping); };
  // The calls are nested so that the innermost step can still see the type, the arity and the
  // table.
  return EH::bind(Model::val_function_type(m, node), [&](type_t type) {
    return EH::bind(Model::val_function_arity(m, node), [&](Int arity) {
      return EH::bind(Model::val_expand_function(m, node), [&](const auto& table) {
        // Every mapping node is expanded into its arguments and value; table.first is the
        // function's default value.
        return Glue<EH>::fmap(
            Common::MList<EH>::template map<function_value::Mapping>(expand, table.second),
            [&](auto mappings) -> value_view {
              return Value::Fun{mappings, table.first, type, arity};
            });
      });
    });
  });
}

// Tests the result itself instead of going through toList, so the vector is read only after
// success, whichever policy is in use. Its destructor releases the record on both paths.
template <class EH>
Outcome<EH, Terms> generalization(auto f, auto... inputs) {
  TermVector result;
  if (!Low::sintcheck(f(inputs..., result.address())))
    return EH::template raise_norvi_error<Terms>();
  return EH::return_(result.to_list());
}

}  // namespace

template <class EH>
Terms ModelModule<EH>::collect_defined_terms(model_t* m) {
  TermVector terms;
  norvi_model_collect_defined_terms(m, terms.address());
  return terms.to_list();
}

template <class EH>
auto ModelModule<EH>::get_algebraic_number_value(model_t* m, term_t x) -> t<algebraic_value> {
  return read_algebraic<EH>(norvi_get_algebraic_number_value, m, x);
}

template <class EH>
auto ModelModule<EH>::val_get_algebraic_number_value(model_t* m, Node node) -> t<algebraic_value> {
  return read_algebraic<EH>(norvi_val_get_algebraic_number, m, &node);
}

template <class EH>
auto ModelModule<EH>::get_bv_value(model_t* m, term_t x) -> t<Bits> {
  // The width must come first, because it sizes the buffer that the library fills with one int32_t
  // per bit; allocL then turns the cells into bools.
  return EH::bind(TermModule<EH>::bitsize(x), [&](Int width) {
    return G::template allocL<int32_t, bool>(width, norvi_get_bv_value, m, x);
  });
}

template <class EH>
auto ModelModule<EH>::val_get_bv(model_t* m, Node node) -> t<Bits> {
  return EH::bind(val_bitsize(m, node), [&](Int width) {
    return G::template allocL<int32_t, bool>(width, norvi_val_get_bv, m, &node);
  });
}

template <class EH>
auto ModelModule<EH>::val_expand_tuple(model_t* m, Node node) -> t<Nodes> {
  return EH::bind(val_tuple_arity(m, node), [&](Int arity) {
    return G::template allocL<qval_t>(arity, norvi_val_expand_tuple, m, &node);
  });
}

template <class EH>
auto ModelModule<EH>::val_expand_function(model_t* m, Node node) -> t<std::pair<qval_t, Nodes>> {
  // The call has two outputs of different kinds, a single node and a vector, so it uses then_read
  // directly.
  qval_t otherwise{};
  QValVector mappings;
  return G::then_read(norvi_val_expand_function(m, &node, &otherwise, mappings.address()),
                      [&] { return std::pair(otherwise, mappings.to_list()); });
}

template <class EH>
auto ModelModule<EH>::val_expand_mapping(model_t* m, Node node) -> t<function_value::Mapping> {
  return EH::bind(val_mapping_arity(m, node), [&](Int arity) {
    // The argument buffer needs its full length before the call, since the library writes through
    // a bare pointer; the second part receives the mapped value.
    function_value::Mapping mapping{Nodes(arity), {}};
    return G::then_read(norvi_val_expand_mapping(m, &node, mapping.first.data(), &mapping.second),
                        [&] { return std::move(mapping); });
  });
}

template <class EH>
auto ModelModule<EH>::reveal(model_t* m, Node node) -> t<value_view> {
  using View = value_view;
  switch (Low::Conv::qval_tag::read(node.node_tag)) {
    case QVAL_BOOL:
      return G::fmap(val_get_bool(m, node), [](bool b) { return View(Value::Bool{b}); });
    case QVAL_RATIONAL:
      return G::fmap(val_get_mpq(m, node), [](mpq_class q) { return View(Value::Rational{q}); });
    case QVAL_ALGEBRAIC:
      return G::fmap(val_get_algebraic_number_value(m, node), [](auto x) { return View(x); });
    case QVAL_BV:
      return G::fmap(val_get_bv(m, node), [](Bits b) { return View(Value::BV{std::ssize(b), b}); });
    case QVAL_SCALAR:
      return G::fmap(val_get_scalar(m, node), [](auto s) {
        // The pair holds the parts in the opposite order to Value::Scalar, hence the swap.
        return View(Value::Scalar{s.second, s.first});
      });
    case QVAL_TUPLE:
      return G::fmap(val_expand_tuple(m, node), [](Nodes all) {
        return View(Value::Tuple{std::ssize(all), all});
      });
    case QVAL_FUNCTION: return reveal_function<EH>(m, node);
    case QVAL_MAPPING:
      // A mapping is only a part of a function value; val_expand_mapping opens it.
      return EH::template raise_bindings_error<View>("reveal does not apply to mapping values");
    default: return EH::template raise_bindings_error<View>("value is unknown");
  }
}

template <class EH>
auto ModelModule<EH>::qval_as_term(model_t* m, const value_view& view) -> t<term_t> {
  // The callback lets the term builder convert nested nodes, which may themselves contain nodes.
  return TermModule<EH>::qval_as_term([m](Node node) { return val_as_term(m, node); }, view);
}

template <class EH>
auto ModelModule<EH>::val_as_term(model_t* m, Node node) -> t<term_t> {
  return EH::bind(reveal(m, node), [m](const value_view& view) { return qval_as_term(m, view); });
}

template <class EH>
auto ModelModule<EH>::get_value_as_term(model_t* m, term_t x) -> t<term_t> {
  // The library's own conversion is tried first and tested without the policy, because a failure
  // here is not yet an error: the value is then rebuilt from its node.
  if (const term_t value = norvi_get_value_as_term(m, x); Low::sintcheck(value))
    return EH::return_(value);
  return EH::bind(get_value(m, x), [m](Node node) { return val_as_term(m, node); });
}

template <class EH>
auto ModelModule<EH>::generalize_model(model_t* m, term_t f, TermList eliminated,
                                       norvi_gen_mode mode) -> t<Terms> {
  // Each list goes in as count and pointer; generalization appends the output vector after mode.
  return generalization<EH>(norvi_generalize_model, m, f, eliminated.count(), eliminated.data(),
                            mode);
}

template <class EH>
auto ModelModule<EH>::generalize_model_list(model_t* m, TermList fs, TermList eliminated,
                                            norvi_gen_mode mode) -> t<Terms> {
  return generalization<EH>(norvi_generalize_model_array, m, fs.count(), fs.data(),
                            eliminated.count(), eliminated.data(), mode);
}

// The template bodies are in this source file, so they must be instantiated here for other files
// to link to them.
NORVI_HIGH_INSTANTIATE(ModelModule);

}  // namespace Norvi2::High
