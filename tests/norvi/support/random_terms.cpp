/*
 * Grows random terms in step with closures that compute their values without the library, so that
 * the two can be compared. make picks a leaf, an earlier sample or a compound; compound hands over
 * to a builder for the sort, which calls make again for operands of smaller depth. node joins the
 * operands' closures into that of the new term. Unknowns gather in unknowns_ on the way;
 * environment draws values for them and model_of builds the matching model, so both belong after
 * the terms are made. value_in reads the library's answer back into the form that closures return.
 */
#include "reference/random_terms.hpp"

#include <algorithm>
#include <memory>
#include <ranges>
#include <set>

namespace reference {
namespace {

constexpr Sort kBool{Sort::Bool}, kInt{Sort::Int}, kReal{Sort::Real}, kColour{Sort::Colour};
constexpr Sort kPair{Sort::Pair}, kTable{Sort::Table};
constexpr size_t kTablePoints = 6;

Sort word_sort(uint32_t width) { return {Sort::Word, width}; }
Z bits(const Datum& d) { return d[0].get_num(); }
// Numbers the combinations of a flag, 0 or 1, and a colour, 0 to 2, from 0 to 5, which is why
// kTablePoints is 6. Flag 1 with colour 2 is point 5.
size_t point(const Datum& flag, const Datum& colour) {
  return 3 * bits(flag).get_ui() + bits(colour).get_ui();
}

Handles handles(const std::vector<Sample>& samples) {
  Handles terms(samples.size());
  std::ranges::transform(samples, terms.begin(), &Sample::term);
  return terms;
}

Q number_at(model_t* model, const qval_t& node) {
  Q number;
  int32_t small = -1;
  type_t type;
  if (node.node_tag == QVAL_BOOL && norvi_val_get_bool(model, &node, &small) == 0) return small;
  if (node.node_tag == QVAL_SCALAR && norvi_val_get_scalar(model, &node, &small, &type) == 0)
    return small;
  if (node.node_tag == QVAL_RATIONAL && norvi_val_get_mpq(model, &node, number.get_mpq_t()) == 0)
    return number;
  // What is left is read as a word. Digits come lowest first, so they are folded from the top: 0,
  // 1, 1 gives 6. A node that cannot be read gives -1, which no Boolean or unsigned word can
  // equal.
  std::vector<int32_t> digits(norvi_val_bitsize(model, &node));
  if (norvi_val_get_bv(model, &node, digits.data()) != 0) return -1;
  for (int32_t digit : digits | std::views::reverse) number = 2 * number + digit;
  return number;
}

Datum table_at(model_t* model, const qval_t& node) {
  qval_t otherwise, args[2], result;
  qval_vector_t mappings;
  norvi_init_qval_vector(&mappings);
  norvi_val_expand_function(model, &node, &otherwise, &mappings);
  Datum table(kTablePoints, number_at(model, otherwise));
  for (uint32_t i = 0; i < mappings.size; ++i) {
    norvi_val_expand_mapping(model, &mappings.data[i], args, &result);
    table.at(point({number_at(model, args[0])}, {number_at(model, args[1])})) =
        number_at(model, result);
  }
  norvi_delete_qval_vector(&mappings);
  return table;
}

/// A quantifier over one variable, as the conjunction of its body at these constants.
term_t expanded(term_t formula, const Handles& constants) {
  // An existential is held as a negated universal, so the universal inside is expanded and the
  // conjunction negated again: over c0 and c1 that gives not (not B(c0) and not B(c1)). A formula
  // with no quantifier at the top comes back unchanged.
  if (norvi_term_constructor(norvi_not(formula)) == NORVI_FORALL_TERM)
    return norvi_not(expanded(norvi_not(formula), constants));
  if (norvi_term_constructor(formula) != NORVI_FORALL_TERM) return formula;
  const term_t variable = norvi_term_child(formula, 0);
  Handles instances;
  for (term_t c : constants)
    instances.push_back(norvi_subst_term(1, &variable, &c, norvi_term_child(formula, 1)));
  return norvi_and(instances.size(), instances.data());
}

}  // namespace

RandomTerms::RandomTerms(unsigned seed, Sort theme) : random_(seed), theme_(theme) {}

type_t RandomTerms::type_of(Sort sort) const {
  switch (sort.kind) {
    case Sort::Bool: return norvi_bool_type();
    case Sort::Int: return norvi_int_type();
    case Sort::Real: return norvi_real_type();
    case Sort::Word: return norvi_bv_type(sort.width);
    case Sort::Colour: return colour_;
    case Sort::Opaque: return opaque_;
    case Sort::Pair: return norvi_tuple_type2(norvi_int_type(), norvi_bool_type());
    default: return norvi_function_type2(norvi_bool_type(), colour_, norvi_int_type());
  }
}

Sort RandomTerms::any_sort() {
  if (below(6) != 0) return theme_;
  const auto kind = static_cast<Sort::Kind>(below(Sort::Table + 1));
  return {kind, kind == Sort::Word ? 1 + below(4) : 0};
}

Q RandomTerms::number(Sort sort) {
  const int small = static_cast<int>(below(9)) - 4;
  switch (sort.kind) {
    case Sort::Bool: return below(2);
    case Sort::Int: return below(20) ? Z(small) : Z(small * two_to(64) + below(3));
    case Sort::Real: return Q(small) / (1 + below(3));
    case Sort::Word: {
      Z noise;
      for (uint32_t i = 0; i < sort.width; i += 32) noise = (noise << 32) + random_();
      // Most of these sit on an edge: zero, one, all ones (-1 once wrapped), distances near the
      // width, numbers at or next to a power of two, and the two ends of the signed range. small /
      // 4 is -1, 0 or 1, and mostly 0.
      const Z corners[] = {0,
                           1,
                           -1,
                           small,
                           noise,
                           sort.width + small / 4,
                           two_to(below(sort.width)) + small / 4,
                           two_to(sort.width - 1),
                           two_to(sort.width - 1) - 1};
      return wrapped(corners[below(std::size(corners))], sort.width);
    }
    default: return below(3);
  }
}

// A function cannot be given a value by hand, so an unknown table is 0 everywhere.
Datum RandomTerms::datum(Sort sort) {
  if (sort == kTable) return Datum(kTablePoints);
  return sort == kPair ? Datum{number(kInt), number(kBool)} : Datum{number(sort)};
}

term_t RandomTerms::constant(Sort sort, const Datum& d) const {
  switch (sort.kind) {
    case Sort::Bool: return d[0] == 1 ? norvi_true() : norvi_false();
    case Sort::Int:
    case Sort::Real: return norvi_mpq(d[0].get_mpq_t());
    case Sort::Word: return norvi_bvconst_mpz(sort.width, d[0].get_num_mpz_t());
    case Sort::Pair: return norvi_pair(constant(kInt, {d[0]}), constant(kBool, {d[1]}));
    default: return norvi_constant(type_of(sort), bits(d).get_si());
  }
}

// Covers the unknowns that exist by now; evaluating a sample that uses one created later would
// throw in at().
Environment RandomTerms::environment() {
  Environment values;
  for (const auto& [sort, terms] : unknowns_)
    for (term_t t : terms) values[t] = datum(sort);
  return values;
}

model_t* RandomTerms::model_of(const Environment& environment) const {
  Handles from, to;
  for (const auto& [sort, terms] : unknowns_) {
    // A table left out here keeps the model's default, which has to agree with the zeros that
    // datum gives it.
    if (sort == kTable) continue;
    from.insert(from.end(), terms.begin(), terms.end());
    for (term_t t : terms) to.push_back(constant(sort, environment.at(t)));
  }
  return norvi_model_from_map(from.size(), from.data(), to.data());
}

Datum RandomTerms::value_in(model_t* model, const Sample& sample) const {
  qval_t node, parts[2];
  if (norvi_get_value(model, sample.term, &node) != 0) return {};
  if (sample.sort == kTable) return table_at(model, node);
  if (sample.sort != kPair) return {number_at(model, node)};
  norvi_val_expand_tuple(model, &node, parts);
  return {number_at(model, parts[0]), number_at(model, parts[1])};
}

Sample RandomTerms::unknown(Sort sort) {
  Handles& terms = unknowns_[sort];
  while (terms.size() < 3) terms.push_back(norvi_new_uninterpreted_term(type_of(sort)));
  const term_t t = terms[below(3) ? below(2) : 2];
  // The closure looks its value up when it is called, not when it is made, which is how
  // substituted and quantified can rebind the unknown in a body built earlier.
  return {t, sort, 0, [t](const Environment& values) { return values.at(t); }};
}

Sample RandomTerms::leaf(Sort sort) {
  // Tables are always unknowns, because constant has no case that writes a function down.
  return sort == kTable || below(sort == kBool ? 10 : 5) >= 2 ? unknown(sort) : literal(sort);
}

Sample RandomTerms::literal(Sort sort) {
  const Datum value = datum(sort);
  return {constant(sort, value), sort, 0, [value](const Environment&) { return value; }};
}

Sample RandomTerms::make(Sort sort, int depth) {
  if (depth <= 0 || below(6) == 0) return leaf(sort);
  // Reuse makes terms share subterms. Going back from the newest with a coin toss at each match
  // favours recent samples: the newest match is taken half the time, the next a quarter.
  if (below(3) == 0)
    for (const Sample& recent : samples_ | std::views::reverse)
      if (recent.sort == sort && recent.depth <= depth && below(2)) return recent;
  // compound may itself add samples, and it finishes before this one is stored, so operands come
  // before the terms that use them.
  return samples_.emplace_back(compound(sort, depth - 1));
}

RandomTerms::Samples RandomTerms::several(size_t count, Sort sort, int depth) {
  Samples result;
  while (result.size() < count) result.push_back(make(sort, depth));
  return result;
}

Sample RandomTerms::node(term_t term, Sort sort, Samples operands,
                         std::function<Datum(const Data&)> meaning) {
  // Has to be read before operands is moved from below. There must be at least one operand, since
  // the maximum of an empty range is undefined.
  const int depth = 1 + std::ranges::max(operands, {}, &Sample::depth).depth;
  // Shared, since samples are copied whenever they recur.
  const auto shared = std::make_shared<const Samples>(std::move(operands));
  return {term, sort, depth, [=](const Environment& values) {
            Data data;
            for (const Sample& operand : *shared) data.push_back(operand.meaning(values));
            return meaning(data);
          }};
}

Sample RandomTerms::compound(Sort sort, int depth) {
  if (below(16) == 0) return substituted(sort, depth);
  // The builders below have no operator that yields a colour or an opaque value, so these sorts
  // always take the conditional once substitution is passed over.
  if (below(8) == 0 || sort == kColour || sort.kind == Sort::Opaque) {
    const Samples s{make(kBool, depth), make(sort, depth), make(sort, depth)};
    return node(norvi_ite(s[0].term, s[1].term, s[2].term), sort, s,
                [](const Data& d) { return d[0][0] == 1 ? d[1] : d[2]; });
  }
  switch (sort.kind) {
    case Sort::Bool: return formula(depth);
    case Sort::Int: return integer(depth);
    case Sort::Real:
      return operation(below(4) ? ring_operations : real_operations, kReal, below(4) ? kReal : kInt,
                       depth);
    case Sort::Word: return word(sort.width, depth);
    default: return structure(sort, depth);
  }
}

Sample RandomTerms::operation(const Operations& table, Sort result, Sort operand, int depth) {
  return applied(table[below(table.size())], result, operand, depth);
}

// Many rules are about an operator inside itself, or with a constant on its right.
Sample RandomTerms::applied(const Operation& op, Sort result, Sort operand, int depth) {
  Samples operands = several(op.arity ? op.arity : 1 + below(3), operand, depth);
  if (result == operand && depth > 0 && below(4) == 0)
    operands.front() = applied(op, result, operand, depth - 1);
  if (operands.size() > 1 && operand != kBool && below(4) == 0) operands.back() = literal(operand);
  // A word index may equal the width, so shifts by the whole width and full rotations occur; for
  // numbers it serves as an exponent from 0 to 3.
  const uint32_t index = below(operand.kind == Sort::Word ? operand.width + 1 : 4);
  // op is captured by reference, so it must outlive the sample. The tables and the static copy in
  // word do; a local Operation would not.
  return node(op.build(handles(operands), index), result, operands, [=, &op](const Data& data) {
    Operands x{{}, operand.width, index};
    for (const Datum& d : data) x.values.push_back(d[0]);
    const Q value = op.meaning(x);
    return Datum{result.kind == Sort::Word ? Q(wrapped(value.get_num(), result.width)) : value};
  });
}

Sample RandomTerms::formula(int depth) {
  if (below(20) == 0) return quantified(depth);
  if (below(6) == 0) return comparison(depth);
  const Sort sort = below(4) ? any_sort() : kBool;
  if (sort == kInt || sort == kReal) return operation(arithmetic_atoms, kBool, sort, depth);
  if (sort == kPair) {
    const Sample pair = make(kPair, depth);
    // The library numbers tuple components from 1, a Datum from 0.
    return node(norvi_select(2, pair.term), kBool, {pair},
                [](const Data& d) { return Datum{d[0][1]}; });
  }
  if (sort.kind != Sort::Word) return operation(connectives, kBool, kBool, depth);
  if (below(6) != 0) return operation(word_atoms, kBool, sort, depth);
  const Sample whole = make(sort, depth);
  const uint32_t i = below(sort.width);
  return node(norvi_bitextract(whole.term, i), kBool, {whole},
              [i](const Data& d) { return Datum{Q(bits(d[0]) >> i & 1)}; });
}

Sample RandomTerms::comparison(int depth) {
  const bool is_equality = below(3) != 0;
  const Samples sides = several(is_equality ? 2 : 1 + below(4), any_sort(), depth);
  const Handles t = handles(sides);
  return node(is_equality ? norvi_eq(t[0], t[1]) : norvi_distinct(t.size(), t.data()), kBool, sides,
              [=](const Data& d) {
                // The set is as large as the list exactly when all sides differ, and comparing
                // that with is_equality negates it for an equality: 3 and 3 make a set of one, not
                // two, so distinct is false and equality true. Whole Datums are compared, so pairs
                // and tables are equal only if every component is.
                return Datum{(std::set(d.begin(), d.end()).size() == d.size()) != is_equality};
              });
}

Sample RandomTerms::integer(int depth) {
  if (below(4) == 0) return operation(roundings, kInt, below(2) ? kInt : kReal, depth);
  // Relies on Pair and Table being the last kinds. With such a theme half of the integers that get
  // this far come from pairs and tables, otherwise one in sixteen.
  if (below(theme_.kind >= Sort::Pair ? 2 : 16) != 0)
    return operation(ring_operations, kInt, kInt, depth);
  if (below(2)) {
    const Sample pair = make(kPair, depth);
    return node(norvi_select(1, pair.term), kInt, {pair},
                [](const Data& d) { return Datum{d[0][0]}; });
  }
  const Samples s{make(kTable, depth), make(kBool, depth / 2), make(kColour, depth / 2)};
  return node(norvi_application2(s[0].term, s[1].term, s[2].term), kInt, s,
              [](const Data& d) { return Datum{d[0][point(d[1], d[2])]}; });
}

Sample RandomTerms::word(uint32_t width, int depth) {
  const Sort sort = word_sort(width);
  // Sums and complements, at the start of the table, have by far the most rules.
  static const Operations linear(word_operations.begin(), word_operations.begin() + 6);
  if (below(5) != 0) return operation(below(3) ? word_operations : linear, sort, sort, depth);
  if (width == 1 && below(2))
    return operation(word_reductions, sort, word_sort(1 + below(4)), depth);
  if (width > 4 || below(4) != 0) return resized_word(width, depth);
  const Samples digits = several(width, kBool, depth);
  return node(norvi_bvarray(width, handles(digits).data()), sort, digits, [](const Data& d) {
    Q total;
    for (const Datum& digit : d | std::views::reverse) total = 2 * total + digit[0];
    return Datum{total};
  });
}

Sample RandomTerms::resized_word(uint32_t width, int depth) {
  const Sort sort = word_sort(width);
  // A single bit cannot be joined from two non-empty parts, so width 1 always goes this way. The
  // source is at least as wide as the result, and low leaves room for it: 2 bits out of 4 start at
  // 0, 1 or 2.
  if (width == 1 || below(3) == 0) {
    const uint32_t source = std::max(width + below(2), theme_.width);
    const uint32_t low = below(source - width + 1);
    const Sample whole = make(word_sort(source), depth);
    return node(norvi_bvextract(whole.term, low, low + width - 1), sort, {whole},
                [=](const Data& d) { return Datum{wrapped(bits(d[0]) >> low, width)}; });
  }
  const uint32_t part = below(2) ? width / 2 : 1 + below(width - 1);
  const Sample low = make(word_sort(part), depth);
  // d.back() is the high part and d[0] the low one; for a repeat they are the same operand. With
  // part = 2, high 2 and low 1 give 2 << 2 | 1 = 9.
  const auto joined = [=](const Data& d) { return Datum{Q(bits(d.back()) << part | bits(d[0]))}; };
  if (2 * part == width && below(4) == 0)
    return node(norvi_bvrepeat(low.term, 2), sort, {low}, joined);
  if (below(4) == 0)
    return node(norvi_zero_extend(low.term, width - part), sort, {low},
                [](const Data& d) { return d[0]; });
  // The value goes through its signed form: 3 in 2 bits is -1, which wraps to 15 in 4 bits.
  if (below(3) == 0)
    return node(norvi_sign_extend(low.term, width - part), sort, {low},
                [=](const Data& d) { return Datum{wrapped(as_signed(bits(d[0]), part), width)}; });
  const Sample high = make(word_sort(width - part), depth);
  return node(norvi_bvconcat2(high.term, low.term), sort, {low, high}, joined);
}

Sample RandomTerms::structure(Sort sort, int depth) {
  const Sample flag = make(kBool, depth / 2), count = make(kInt, depth);
  if (sort == kPair && below(2))
    return node(norvi_pair(count.term, flag.term), kPair, {count, flag}, [](const Data& d) {
      return Datum{d[0][0], d[1][0]};
    });
  const Sample old = make(sort, depth);
  if (sort == kPair)
    return node(norvi_tuple_update(old.term, 1, count.term), kPair, {count, old},
                [](const Data& d) {
                  return Datum{d[0][0], d[1][1]};
                });
  const Sample colour = make(kColour, depth / 2);
  return node(norvi_update2(old.term, flag.term, colour.term, count.term), kTable,
              {old, flag, colour, count}, [](const Data& d) {
                Datum table = d[0];
                table[point(d[1], d[2])] = d[3][0];
                return table;
              });
}

Sample RandomTerms::substituted(Sort sort, int depth) {
  const Sample body = make(sort, depth), target = unknown(any_sort());
  const Sample argument = make(target.sort, 1);
  const term_t variable = norvi_new_variable(type_of(target.sort));
  const term_t lambda =
      norvi_lambda(1, &variable, norvi_subst_term(1, &target.term, &variable, body.term));
  binders_.push_back(lambda);
  // Applying the lambda and substituting directly mean the same, the body with the target replaced
  // by the argument, so one closure serves both.
  const term_t result = below(2) ? norvi_application1(lambda, argument.term)
                                 : norvi_subst_term(1, &target.term, &argument.term, body.term);
  // The environment is taken by value, so the rebinding ends with this call. The argument is
  // evaluated under the outer value, since it may mention the target itself.
  return {result, sort, body.depth + 1, [=](Environment values) {
            values[target.term] = argument.meaning(values);
            return body.meaning(values);
          }};
}

Sample RandomTerms::quantified(int depth) {
  // The whole domain is enumerated, so it is kept to four values at most: words of one or two
  // bits, or else Booleans.
  const bool over_words = theme_.kind == Sort::Word && theme_.width <= 2;
  const Sample body = make(kBool, depth), target = unknown(over_words ? theme_ : kBool);
  const int count = over_words ? 1 << theme_.width : 2;
  const bool is_universal = below(2);
  const term_t variable = norvi_new_variable(type_of(target.sort));
  // The quantified formula itself goes to binders_, while the sample carries its expansion over
  // the constants.
  binders_.push_back((is_universal ? norvi_forall : norvi_exists)(
      1, &variable, norvi_subst_term(1, &target.term, &variable, body.term)));
  Handles constants;
  for (int i = 0; i < count; ++i) constants.push_back(constant(target.sort, {i}));
  return {expanded(binders_.back(), constants), kBool, body.depth + 1, [=](Environment values) {
            for (int i = 0; i < count; ++i) {
              values[target.term] = {i};
              // The first instance that goes against the quantifier decides: a false one refutes a
              // universal, and a true one proves an existential. If there is none, the result is
              // is_universal itself.
              if (body.meaning(values)[0] != is_universal) return Datum{!is_universal};
            }
            return Datum{is_universal};
          }};
}

}  // namespace reference
