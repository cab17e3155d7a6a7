/*
 * Builds random terms that are well typed by construction. A formula is a boolean term: term()
 * picks a leaf, a conditional or the builder for the type, and the builders call term() again with
 * a smaller depth until leaf() ends the branch. All choices come from one generator, so the order
 * of draws is part of the result, and adding or moving a draw changes what a seed gives from there
 * on. The constructor fills the types, then the unknowns, then the functions, because each step
 * draws on the lists before it.
 */
#include "random_formulas.hpp"

#include <algorithm>

namespace solving {
namespace {

using Unary = std::vector<term_t (*)(term_t)>;
using Binary = std::vector<term_t (*)(term_t, term_t)>;

// For a function type the children are the argument types followed by the range, an order that
// structured() relies on.
std::vector<type_t> children_of(type_t type) {
  std::vector<type_t> children(norvi_type_num_children(type));
  for (size_t i = 0; i < children.size(); ++i) children[i] = norvi_type_child(type, i);
  return children;
}

std::vector<type_t> types_of(Theory theory) {
  switch (theory) {
    case Theory::Booleans: return {norvi_bool_type()};
    case Theory::BitVectors: return {norvi_bv_type(4)};
    case Theory::LinearReals:
    case Theory::NonLinearReals: return {norvi_real_type()};
    case Theory::LinearIntegers:
    case Theory::NonLinearIntegers: return {norvi_int_type()};
    case Theory::Mixed: return {norvi_real_type(), norvi_int_type(), norvi_bv_type(3)};
    case Theory::Structures: break;
  }
  // Each call makes new scalar and uninterpreted types, so the constructor calls this once and
  // keeps the list. The tuple must stay last, since structured() takes it from the back, and its
  // fields must be in the list, so that there are functions that return them.
  const type_t scalar = norvi_new_scalar_type(3);
  return {norvi_int_type(), scalar, norvi_new_uninterpreted_type(),
          norvi_tuple_type2(scalar, norvi_int_type())};
}

}  // namespace

void PrintTo(Theory theory, std::ostream* stream) {
  // The enumerator's value is the index, so the order must follow Theory. The names also become
  // parts of test names, so they must not contain spaces.
  constexpr const char* kNames[] = {"Booleans",          "BitVectors", "LinearReals",
                                    "LinearIntegers",    "Mixed",      "NonLinearReals",
                                    "NonLinearIntegers", "Structures"};
  *stream << kNames[static_cast<int>(theory)];
}

RandomFormulas::RandomFormulas(Theory theory, unsigned seed)
    : theory_(theory), random_(seed), types_(types_of(theory)), unknowns_{boolean()} {
  // Besides the leading boolean, a single type gets three unknowns and several types get two each:
  // 4 unknowns in all for LinearReals, 7 for Mixed and 9 for Structures.
  for (size_t i = 0; i < (types_.size() == 1 ? 3 : 2); ++i)
    for (type_t type : types_) unknowns_.push_back(unknown(type));
  if (theory == Theory::Structures) declare_structures();
}

// Makes a unary and a binary function for each range, in the order of types_, so that those
// returning types_[i] lie at 2 * i and 2 * i + 1. structured() computes its index from this
// layout.
void RandomFormulas::declare_structures() {
  for (type_t range : types_)
    for (int arity : {1, 2}) {
      // Two types are drawn even for arity 1, which uses the first alone.
      const type_t domain[] = {any(types_), any(types_)};
      functions_.push_back(unknown(norvi_function_type(arity, domain, range)));
    }
}

Terms RandomFormulas::formulas(size_t count, int depth) {
  Terms result(count);
  std::ranges::generate(result, [&] { return formula(depth); });
  return result;
}

model_t* RandomFormulas::model() {
  Terms values;
  // The functions get no value here. The draws advance the generator, so formulas asked for after
  // a model differ from those asked for before it.
  for (term_t x : unknowns_) values.push_back(constant(norvi_type_of_term(x)));
  return model_of(unknowns_, values);
}

term_t RandomFormulas::constant(type_t type) {
  // From -4 to 4, and drawn even for types that do not use it.
  const int32_t small = static_cast<int32_t>(below(9)) - 4;
  if (norvi_type_is_bool(type)) return below(2) ? norvi_true() : norvi_false();
  if (norvi_type_is_arithmetic(type))
    return number(small, norvi_type_is_int(type) ? 1 : 1 + below(2));
  if (norvi_type_is_bitvector(type)) return norvi_bvconst_int32(norvi_bvtype_size(type), small);
  // The index stays below 3, the number of values that types_of() gives the scalar type.
  if (!norvi_type_is_tuple(type)) return norvi_constant(type, below(3));
  Terms components;
  for (type_t component : children_of(type)) components.push_back(constant(component));
  return norvi_tuple(components.size(), components.data());
}

term_t RandomFormulas::leaf(type_t type) {
  // The constant keeps the list from being empty, since any() takes a remainder by the size.
  Terms candidates{constant(type)};
  // Subtypes count, so in Mixed an integer unknown may stand where a real is wanted, but not the
  // reverse.
  std::ranges::copy_if(unknowns_, std::back_inserter(candidates),
                       [&](term_t x) { return norvi_test_subtype(norvi_type_of_term(x), type); });
  return any(candidates);
}

term_t RandomFormulas::term(type_t type, int depth) {
  // The depth can be negative: term(bool, 1) calls atom(0), which asks for one side at depth 0 and
  // the other at -1.
  if (depth <= 0) return leaf(type);
  if (below(8) == 0) {
    // A braced list is evaluated from left to right, while the order of function arguments is up
    // to the compiler. Drawing the parts inside the call could give one seed different formulas on
    // different compilers. The lists in the other builders serve the same end.
    const Terms args{formula(depth - 1), term(type, depth - 1), term(type, depth - 1)};
    return norvi_ite(args[0], args[1], args[2]);
  }
  if (norvi_type_is_bool(type)) return below(3) ? atom(depth - 1) : connective(depth - 1);
  if (theory_ == Theory::Structures) return structured(type, depth - 1);
  return norvi_type_is_bitvector(type) ? bitvector(type, depth - 1) : arithmetic(type, depth - 1);
}

term_t RandomFormulas::connective(int depth) {
  const Terms args = formulas(2 + below(2), depth);
  // Listed twice, norvi_or is taken half of the time, and the other two a quarter each.
  const auto join = any(std::vector{norvi_or, norvi_or, norvi_and, norvi_xor});
  return join(args.size(), args.data());
}

term_t RandomFormulas::atom(int depth) {
  const type_t type = any(types_);
  const Terms args{term(type, depth), term(type, depth - 1), leaf(type)};
  if (below(10) == 0) return norvi_distinct(args.size(), args.data());
  Binary relations{norvi_eq, norvi_neq};
  if (norvi_type_is_arithmetic(type))
    relations.insert(relations.end(), {norvi_arith_lt_atom, norvi_arith_geq_atom,
                                       norvi_arith_gt_atom, norvi_arith_leq_atom});
  if (norvi_type_is_bitvector(type))
    relations.insert(relations.end(), {norvi_bvlt_atom, norvi_bvsge_atom});
  if (theory_ == Theory::Mixed && norvi_type_is_arithmetic(type) && below(6) == 0)
    return norvi_divides_atom(number(1 + below(3)), args[0]);
  return any(relations)(args[0], args[1]);
}

term_t RandomFormulas::arithmetic(type_t type, int depth) {
  const bool is_linear = theory_ != Theory::NonLinearReals && theory_ != Theory::NonLinearIntegers;
  const bool has_integers = theory_ != Theory::NonLinearReals && theory_ != Theory::LinearReals;
  // In LinearIntegers 0 rounds, 3 and 4 take an absolute value or scale by a constant, and the
  // other five add or subtract. In NonLinearReals 0 to 2 multiply, and in NonLinearIntegers only 1
  // and 2 do.
  const size_t choice = below(8);
  if (choice == 0 && has_integers) return rounding(type, depth);
  if (choice < 3 && !is_linear) {
    // Both factors are leaves, so a product has degree two at most, however deep the whole term
    // is.
    const Terms factors{leaf(type), leaf(type)};
    return norvi_mul(factors[0], factors[1]);
  }
  const term_t a = term(type, depth);
  if (choice == 3) return norvi_abs(a);
  if (choice == 4) return norvi_mul(constant(type), a);
  const term_t b = term(type, depth);
  return any(Binary{norvi_add, norvi_sub})(a, b);
}

term_t RandomFormulas::rounding(type_t type, int depth) {
  if (theory_ == Theory::Mixed && below(2)) {
    const term_t a = term(norvi_real_type(), depth);
    return any(Unary{norvi_floor, norvi_ceil})(a);
  }
  // The divisor is a nonzero constant, so no term divides by an unknown or by zero.
  const Terms args{term(type, depth), number(any(std::vector{-3, 2, 3}))};
  return any(Binary{norvi_idiv, norvi_imod})(args[0], args[1]);
}

term_t RandomFormulas::bitvector(type_t type, int depth) {
  const Terms args{term(type, depth), term(type, depth)};
  return any(Binary{norvi_bvadd, norvi_bvsub, norvi_bvmul, norvi_bvand2, norvi_bvxor2, norvi_bvdiv,
                    norvi_bvsmod, norvi_bvshl})(args[0], args[1]);
}

term_t RandomFormulas::structured(type_t type, int depth) {
  const type_t pair = types_.back();
  const std::vector<type_t> fields = children_of(pair);
  // A tuple is built from its fields, and a field is selected from a tuple term, with indices that
  // start at 1. The uninterpreted type is neither, so it goes on to a function application.
  if (below(3) == 0) {
    if (type == pair) {
      const Terms components{term(fields[0], depth), term(fields[1], depth)};
      return norvi_tuple(2, components.data());
    }
    for (uint32_t i = 0; i < fields.size(); ++i)
      if (fields[i] == type) return norvi_select(i + 1, term(pair, depth));
  }
  const size_t position = std::ranges::find(types_, type) - types_.begin();
  term_t f = functions_[2 * position + below(2)];
  // The signature is read before f may be replaced by its update, which has the same type. Its
  // last child is the range, so the loop stops one short.
  const auto arguments = [&, signature = children_of(norvi_type_of_term(f))] {
    Terms args;
    for (size_t i = 0; i + 1 < signature.size(); ++i) args.push_back(term(signature[i], depth));
    return args;
  };
  // The updated point and the final arguments are drawn separately, so the application may read
  // the new value or an old one.
  if (below(3) == 0) {
    const Terms point = arguments();
    f = norvi_update(f, point.size(), point.data(), leaf(type));
  }
  const Terms args = arguments();
  return norvi_application(f, args.size(), args.data());
}

}  // namespace solving
