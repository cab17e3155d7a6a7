// Models: making them, reading them, and generalizing them.
#pragma once

#include "high/glue.hpp"
#include "high/value_view.hpp"

namespace Norvi2::High {

// A stateless set of wrappers around the library's model functions, with the policy `EH` deciding
// what a failed call turns into. Small wrappers are constant function objects made from `OfNode`,
// `Read1`, `Read2`, `Action` or `Test`, called like functions, while those that need some
// preparation are static functions. The model is a raw pointer that the caller passes in and owns.
template <class EH>
struct ModelModule {
  using G = Glue<EH>;
  // The result type under the policy: `t<Bits>` is plain `Bits` for the two raising policies and a
  // variant of a value or an error for `SumErrorHandling`.
  template <class T>
  using t = Outcome<EH, T>;
  using Node = const qval_t&;

  /// A wrapper of a function of a model and a node.
  template <auto f, auto convert>
  struct OfNode {
    // The library wants a pointer to the node, so the address of the caller's own object is
    // passed, and it has to stay alive just for this call. `convert` then turns the raw result
    // into an outcome.
    auto operator()(model_t* m, Node node) const { return convert(f(m, &node)); }
  };

  /// Wrappers of the functions that read a term's value, or a node's, into cells.
  template <auto f, class Cell, class As = Cell>
  struct Read1 {
    // `subject` is either a term or a node, and the overloads of `to_argument` choose the form the
    // library function expects. `Cell` is the type the library writes, `As` the type handed to the
    // caller: with `int32_t` and `bool`, a cell holding 1 comes back as true.
    auto operator()(model_t* m, auto subject) const {
      return G::template alloc1<Cell, As>(f, m, to_argument(subject));
    }
  };
  template <auto f, class First, class Second>
  struct Read2 {
    // The two cells are filled by one library call, and `First` and `Second` must follow the order
    // of that function's output parameters, since the pointers are typed by them.
    auto operator()(model_t* m, auto subject) const {
      return G::template alloc2<First, Second>(f, m, to_argument(subject));
    }
  };

  // The library's function itself, with no policy around it. Models made by `from_map` and `empty`
  // come back as raw pointers that nothing here releases, so the caller has to pass them to this.
  static constexpr auto free_model = norvi_free_model;
  static auto from_map(List<std::pair<term_t, term_t>> values) {
    return EH::return_ptr(ofTuples(norvi_model_from_map, values));
  }
  static Terms collect_defined_terms(model_t* m);
  static auto empty() { return EH::return_ptr(norvi_new_model()); }

  static constexpr Action<EH, norvi_model_set_bool> set_bool{};
  static constexpr Action<EH, norvi_model_set_int32> set_int32{};
  static constexpr Action<EH, norvi_model_set_int64> set_int64{};
  // The same library function as `set_int64` under a second name, so the range is that of 64 bits.
  // `set_rational` and `set_bv_int` likewise share the function of their 64-bit namesakes.
  static constexpr Action<EH, norvi_model_set_int64> set_int{};
  static constexpr Action<EH, norvi_model_set_rational32> set_rational32{};
  static constexpr Action<EH, norvi_model_set_rational64> set_rational64{};
  static constexpr Action<EH, norvi_model_set_rational64> set_rational{};
  // `get_mpz_t` exposes the number held by `z` without copying it, so arbitrarily large values
  // pass through unchanged. `z` is only borrowed while the call runs.
  static auto set_mpz(model_t* m, term_t x, const mpz_class& z) {
    return G::toUnit(norvi_model_set_mpz(m, x, z.get_mpz_t()));
  }
  static auto set_mpq(model_t* m, term_t x, const mpq_class& q) {
    return G::toUnit(norvi_model_set_mpq(m, x, q.get_mpq_t()));
  }
  static constexpr Action<EH, norvi_model_set_algebraic_number> set_algebraic_number{};
  static constexpr Action<EH, norvi_model_set_bv_int32> set_bv_int32{};
  static constexpr Action<EH, norvi_model_set_bv_int64> set_bv_int64{};
  static constexpr Action<EH, norvi_model_set_bv_int64> set_bv_int{};
  static constexpr Action<EH, norvi_model_set_bv_uint32> set_bv_uint32{};
  static constexpr Action<EH, norvi_model_set_bv_uint64> set_bv_uint64{};
  static auto set_bv_mpz(model_t* m, term_t x, const mpz_class& z) {
    return G::toUnit(norvi_model_set_bv_mpz(m, x, z.get_mpz_t()));
  }
  // The library takes a length and an array of integers, which `ofBits` makes from the bits.
  // `data()` points into that result, so it must stay within this one expression: kept in a
  // variable of its own, the pointer could outlive a temporary array.
  static auto set_bv_from_list(model_t* m, term_t x, const Bits& bits) {
    return G::toUnit(norvi_model_set_bv_from_array(m, x, bits.size(), ofBits(bits).data()));
  }

  // These take a term, the `val_get_` readers further down take a node, and both kinds are built
  // on the same `Read1` and `Read2`.
  static constexpr Read1<norvi_get_bool_value, int32_t, bool> get_bool_value{};
  static constexpr Read1<norvi_get_int32_value, int32_t> get_int32_value{};
  static constexpr Read1<norvi_get_int64_value, int64_t> get_int64_value{};
  // The signed cell comes first and the unsigned one second, so the sign travels with the
  // numerator: -3/4 is the pair -3 and 4.
  static constexpr Read2<norvi_get_rational32_value, int32_t, uint32_t> get_rational32_value{};
  static constexpr Read2<norvi_get_rational64_value, int64_t, uint64_t> get_rational64_value{};
  static constexpr Read1<norvi_get_double_value, double> get_double_value{};
  static auto get_mpz_value(model_t* m, term_t x) { return G::toZ1(norvi_get_mpz_value, m, x); }
  static auto get_mpq_value(model_t* m, term_t x) { return G::toQ1(norvi_get_mpq_value, m, x); }
  static t<algebraic_value> get_algebraic_number_value(model_t* m, term_t x);
  static t<Bits> get_bv_value(model_t* m, term_t x);
  static constexpr Read1<norvi_get_scalar_value, int32_t> get_scalar_value{};
  // Leads from terms to nodes: the `qval_t` it yields is what the `val_` functions and `reveal`
  // accept, together with the same model.
  static constexpr Read1<norvi_get_value, qval_t> get_value{};

  static constexpr OfNode<norvi_val_is_int32, G::toBool> val_is_int32{};
  static constexpr OfNode<norvi_val_is_int64, G::toBool> val_is_int64{};
  static constexpr OfNode<norvi_val_is_rational32, G::toBool> val_is_rational32{};
  static constexpr OfNode<norvi_val_is_rational64, G::toBool> val_is_rational64{};
  static constexpr OfNode<norvi_val_is_integer, G::toBool> val_is_integer{};
  static constexpr OfNode<norvi_val_bitsize, G::toIntu> val_bitsize{};
  static constexpr OfNode<norvi_val_tuple_arity, G::toIntu> val_tuple_arity{};
  static constexpr OfNode<norvi_val_mapping_arity, G::toIntu> val_mapping_arity{};
  static constexpr OfNode<norvi_val_function_arity, G::toIntu> val_function_arity{};
  // The result is a type handle rather than a size, hence `toHandle` here where the neighbours use
  // `toIntu`.
  static constexpr OfNode<norvi_val_function_type, G::toHandle> val_function_type{};
  static constexpr Read1<norvi_val_get_bool, int32_t, bool> val_get_bool{};
  static constexpr Read1<norvi_val_get_int32, int32_t> val_get_int32{};
  static constexpr Read1<norvi_val_get_int64, int64_t> val_get_int64{};
  // Calls the same function as `val_get_int64` and differs only in handing the cell over as `Int`.
  static constexpr Read1<norvi_val_get_int64, int64_t, Int> val_get_int{};
  static constexpr Read2<norvi_val_get_rational32, int32_t, uint32_t> val_get_rational32{};
  static constexpr Read2<norvi_val_get_rational64, int64_t, uint64_t> val_get_rational64{};
  static constexpr Read1<norvi_val_get_double, double> val_get_double{};
  static auto val_get_mpz(model_t* m, Node node) { return G::toZ1(norvi_val_get_mpz, m, &node); }
  static auto val_get_mpq(model_t* m, Node node) { return G::toQ1(norvi_val_get_mpq, m, &node); }
  static t<algebraic_value> val_get_algebraic_number_value(model_t* m, Node node);
  static t<Bits> val_get_bv(model_t* m, Node node);
  /// The index, then the type.
  static constexpr Read2<norvi_val_get_scalar, int32_t, type_t> val_get_scalar{};
  static t<Nodes> val_expand_tuple(model_t* m, Node node);
  /// The default, then the mappings.
  static t<std::pair<qval_t, Nodes>> val_expand_function(model_t* m, Node node);
  static t<function_value::Mapping> val_expand_mapping(model_t* m, Node node);
  static t<value_view> reveal(model_t* m, Node node);

  static constexpr Test<EH, norvi_formula_true_in_model> formula_true_in_model{};
  static auto formulas_true_in_model(model_t* m, TermList fs) {
    return G::toBool(norvi_formulas_true_in_model(m, fs.count(), fs.data()));
  }
  static t<term_t> qval_as_term(model_t* m, const value_view& view);
  static t<term_t> val_as_term(model_t* m, Node node);
  static t<term_t> get_value_as_term(model_t* m, term_t x);
  // `allocL` gets the length of its result first, here one value term for each input term. The
  // count and the array after the function describe the input.
  static auto terms_value(model_t* m, TermList xs) {
    return G::template allocL<term_t>(xs.size(), norvi_term_array_value, m, xs.count(), xs.data());
  }

  // In contrast to `terms_value`, no length is given to `toList`, because the number of terms in
  // the support is not known before the call.
  static auto model_term_support(model_t* m, term_t x) {
    return G::toList(norvi_model_term_support, m, x);
  }
  static auto model_terms_support(model_t* m, TermList xs) {
    return G::toList(norvi_model_term_array_support, m, xs.count(), xs.data());
  }
  static auto implicant_for_formula(model_t* m, term_t f) {
    return G::toList(norvi_implicant_for_formula, m, f);
  }
  static auto implicant_for_formulas(model_t* m, TermList fs) {
    return G::toList(norvi_implicant_for_formulas, m, fs.count(), fs.data());
  }
  /// These report a failure under every policy, since an empty list would read as "true".
  static t<Terms> generalize_model(model_t* m, term_t f, TermList eliminated, norvi_gen_mode mode);
  static t<Terms> generalize_model_list(model_t* m, TermList fs, TermList eliminated,
                                        norvi_gen_mode mode);

 private:
  static term_t to_argument(term_t x) { return x; }
  // Has to take a reference, since the address must be that of the object held by the calling
  // wrapper. `Read1` and `Read2` hold `subject` by value, which lives until their library call has
  // returned; with a node taken by value here, the pointer would dangle.
  static const qval_t* to_argument(Node node) { return &node; }
};

}  // namespace Norvi2::High
