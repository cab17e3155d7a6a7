/*
 * Builds a term from an s-expression with explicit stacks, so deep nesting does not use up the
 * call stack. Opening an item either pushes its term on values_ or pushes a frame whose operands
 * are still pending. build keeps opening pending operands of the innermost frame; once there are
 * none, close replaces the values gathered since the frame began with one term, which serves the
 * frame below as an operand. A let has a second phase for its body. Names bound by lets and
 * quantifiers stay in scope_ until their frame closes.
 */
#include "smt2/term_builder.hpp"

#include <gmpxx.h>

#include <algorithm>

#include "format/symbol.hpp"
#include "smt2/folds.hpp"
#include "smt2/numerals.hpp"
#include "smt2/parse_type.hpp"

namespace Norvi2::SMT2 {
namespace {

// A report quotes its whole term, so one for every level would be quadratic in the depth.
constexpr size_t max_reports = 32;

void report(const Sexp& term, const std::exception& failure) {
  Format::eprintf(
      "@[<v>@[While processing S-expression %a@]@,@[<v2>I got@,%s@]@,"
      "@[with backtrace@]@,@[%s@]@,@]%!",
      Ext::pp_sexp, term, failure.what(), "");
}

[[noreturn]] void reject(const Sexp& term) {
  raise_smt2("I doubt this is in the SMT2 language: %s",
             Format::asprintf("%a", Ext::pp_sexp, term));
}

bool all_atoms(Sexps items) {
  return std::ranges::all_of(items, [](const Sexp& item) { return item.is_atom(); });
}

// No name can hide these: |0| is a symbol like any other, and 0 is still zero.
bool is_number(const Sexp& term) {
  const std::string_view text = term.text();
  if (!term.is_plain()) return false;
  if (text.starts_with("#b") || text.starts_with("#x")) return true;
  const size_t point = text.find('.');
  return is_natural(text.substr(0, point)) &&
         (point == text.npos || is_natural(text.substr(point + 1)));
}

[[noreturn]] void undeclared(const Sexp& atom) {
  raise_smt2("%a is not a declared symbol, nor a bitvector/rational/float constant", Ext::pp_sexp,
             atom);
}

// No logic here has strings.
void refuse_string(const Sexp& term) {
  if (term.is_string()) {
    raise_smt2("Norvi does not support string literals: %a", Ext::pp_sexp, term);
  }
}

// Unchecked under either policy: what is no numeral is far more likely a misspelt name.
term_t numeral(const std::string& text) {
  using Term = Ext::WithNoErrorHandling::Term;
  // A point or an e selects the float parser, so 0.5 goes there and 1/2 to the rational one.
  const term_t term = text.find_first_of(".eE") == text.npos ? Term::Arith::parse_rational(text)
                                                             : Term::Arith::parse_float(text);
  if (Term::check(term)) return term;
  undeclared(Sexp::atom(text));
}

// A value of up to 64 bits is cut down to the width, but a larger one has to fit.
mpz_class bitvector_value(const std::string& digits, uint32_t width) {
  if (is_natural(digits)) {
    mpz_class value(digits, 10);
    // In (_ bv300 8) the value needs 9 bits, which is within the limit of 64, so it passes and is
    // later cut to its low 8 bits, 44.
    if (mpz_sizeinbase(value.get_mpz_t(), 2) <= std::max(width, 64u)) return value;
  }
  throw std::invalid_argument(Format::asprintf("not a value of %i bits: %s", width, digits));
}

}  // namespace

template <class Api>
term_t TermBuilder<Api>::atom(const std::string& text) const {
  const auto term = look_up(text);
  return term ? *term : literal(text);
}

// A name between bars means nothing but what a declaration or a binding gave it.
template <class Api>
term_t TermBuilder<Api>::atom(const Sexp& term) const {
  refuse_string(term);
  if (!term.is_quoted()) return atom(term.text());
  if (const auto bound = look_up(term.text())) return *bound;
  undeclared(term);
}

template <class Api>
term_t TermBuilder<Api>::literal(const std::string& text) {
  if (text == "false") return Term::false0();
  if (text == "true") return Term::true0();
  if (text.starts_with("#b")) return accepted_term(Term::BV::parse_bvbin(text.substr(2)));
  if (text.starts_with("#x")) return accepted_term(Term::BV::parse_bvhex(text.substr(2)));
  return numeral(text);
}

template <class Api>
term_t TermBuilder<Api>::build(const Sexp& term) && {
  descend(term);
  while (!frames_.empty()) {
    Frame& frame = frames_.back();
    if (!frame.pending.empty()) {
      descend(take_pending(frame));
    } else if (frame.form == Form::let_bindings) {
      // (let () b) arrives here straight away, with nothing to bind, and still gets its body
      // opened.
      enter_let_body(frame);
    } else {
      close();
    }
  }
  return values_.back();
}

template <class Api>
std::optional<term_t> TermBuilder<Api>::look_up(const std::string& name) const {
  // The scope comes first, so a let or quantifier hides a declared symbol of the same name.
  if (const auto term = scope_.find(name)) return term;
  return Variables::find_opt(symbols_, name);
}

// A declared name hides an operator of the same name, but no reserved word: |let| may be declared,
// and let still binds.
template <class Api>
std::optional<term_t> TermBuilder<Api>::look_up_function(const Sexp& head) const {
  if (head.is_plain() && Format::is_reserved(head.text())) return std::nullopt;
  return look_up(head.text());
}

template <class Api>
term_t TermBuilder<Api>::underscore_constant(const Sexp& term) const {
  const Sexps items = term.items();
  if (items.size() == 4 && items[1].is_atom("Const") && items[2].is_atom()) {
    const type_t type = Cont::get(TypeParser<Api>::parse(session_.sort_table, items[3]));
    // The limit given to parse_index keeps the cast from changing the value.
    return Term::constant(type, static_cast<int32_t>(parse_index(items[2], INT32_MAX)));
  }
  if (items.size() != 3 || !items[1].text().starts_with("bv") || items[2].is_list()) reject(term);
  const uint32_t width = parse_index(items[2]);
  return Term::BV::bvconst_mpz(width, bitvector_value(items[1].text().substr(2), width));
}

// Opens the term, its first subterm, the first of that, and so on. A failure is reported for each.
template <class Api>
void TermBuilder<Api>::descend(const Sexp& term) {
  const size_t outer_frames = frames_.size();
  const Sexp* current = &term;
  try {
    for (size_t depth = outer_frames;; ++depth) {
      open(*current);
      // An unchanged frame count means that the term went straight to values_. A frame without
      // pending operands is left for build to finish.
      if (frames_.size() == depth || frames_.back().pending.empty()) return;
      current = &take_pending(frames_.back());
    }
  } catch (const std::exception& failure) {
    report(*current, failure);
    // With 40 new frames and none before, i runs from 40 down to 9, so the 32 innermost are
    // reported. Frames from before this call are left out.
    for (size_t i = frames_.size(); i > outer_frames && frames_.size() - i < max_reports; --i) {
      // A term can fail after its own frame was pushed, as a quantifier with a malformed variable
      // does, and it has already been reported above.
      if (frames_[i - 1].term != current) report(*frames_[i - 1].term, failure);
    }
    throw;
  }
}

template <class Api>
void TermBuilder<Api>::open(const Sexp& term) {
  if (is_number(term)) return values_.push_back(literal(term.text()));
  if (term.is_atom()) return values_.push_back(atom(term));
  print(session_.verbosity, 3, "@[<v>Parsing %a@]%!@,", Ext::pp_sexp, term);
  if (term.items().empty()) reject(term);
  const Sexp& head = term.items().front();
  const Sexps operands = term.items().subspan(1);
  refuse_string(head);
  if (head.is_list()) {
    const Sexps parts = head.items();
    // In ((_ extract 7 0) x) the name is extract, the indices are 7 and 0, and the operand is x.
    // If open_indexed declines, it has pushed nothing, so the head can still be opened as a term
    // of its own and applied.
    if (parts.size() > 2 && parts[0].is_atom("_") &&
        open_indexed(term, parts[1].text(), parts.subspan(2), operands)) {
      return;
    }
    open_operation(term, Operators<Api>::application(), term.items());
  } else if (const auto function = look_up_function(head)) {
    if (!operands.empty()) open_operation(term, Operators<Api>::application(), operands);
    // Pushed after the frame, the function counts among the frame's values and becomes operand 0:
    // (f x y) collects f, x, y. Without operands there is no frame, and (f) is just f.
    values_.push_back(*function);
  } else if (head.is_quoted()) {
    // Bars take away a keyword's meaning, so (|and| p q) fails unless that name is bound or
    // declared.
    reject(term);
  } else {
    open_keyword(term, head.text(), operands);
  }
}

template <class Api>
void TermBuilder<Api>::open_keyword(const Sexp& term, const std::string& head, Sexps operands) {
  const bool is_pair = operands.size() == 2;
  const bool is_binder = is_pair && operands[0].is_list();
  // An integer literal in first place makes this a tuple projection: (select 2 t) has index 2 and
  // operand t. The test has to precede the operator table, which would otherwise be asked for
  // select.
  if (is_pair && head == "select" && operands[0].is_plain() && is_integer(operands[0].text())) {
    open_indexed(term, "tuple.select", operands.first(1), operands.last(1));
  } else if (const Operator* op = Operators<Api>::find(head)) {
    open_operation(term, *op, operands);
  } else if (is_binder && head == "let") {
    push_frame(term, Form::let_bindings, operands[0].items());
  } else if (is_binder && (head == "forall" || head == "exists")) {
    open_quantifier(term, head == "forall" ? Form::forall : Form::exists, operands);
  } else if (head == "_") {
    values_.push_back(accepted_term(underscore_constant(term)));
  } else if (is_pair && head == "match") {
    raise_smt2("match not supported");
  } else if (!operands.empty() && head == "!") {
    raise_smt2("! not supported");
  } else {
    reject(term);
  }
}

template <class Api>
void TermBuilder<Api>::open_operation(const Sexp& term, const Operator& op, Sexps operands) {
  if (operands.size() < op.min_operands || operands.size() > op.max_operands) reject(term);
  if (op.trait == Operator::Trait::chainable) require_operands(operands.size(), 1);
  // The frame keeps the operator's address, so the object must outlast the build.
  // merges_with_parent also compares operators by that address.
  push_frame(term, Form::operation, operands).op = &op;
}

template <class Api>
bool TermBuilder<Api>::open_indexed(const Sexp& term, std::string_view name, Sexps indices,
                                    Sexps operands) {
  const IndexedOperator* op = Operators<Api>::find_indexed(name);
  if (!op || op->indices != indices.size() || !all_atoms(indices) || operands.size() != 1) {
    return false;
  }
  Frame& frame = push_frame(term, Form::indexed, operands);
  frame.indexed = op;
  frame.indices = indices;
  return true;
}

template <class Api>
void TermBuilder<Api>::open_quantifier(const Sexp& term, Form form, Sexps operands) {
  // The frame comes first, so that it records the stack heights from before the variables. These
  // then count as its values, and closing the frame unbinds their names. Only the body is pending.
  push_frame(term, form, operands.last(1));
  for (const Sexp& variable : operands[0].items()) {
    if (!is_named_pair(variable)) raise_smt2("not a good sorted variable");
    const type_t type = Cont::get(TypeParser<Api>::parse(session_.sort_table, variable.items()[1]));
    values_.push_back(accepted_term(Term::new_variable(type)));
    scope_.bind(variable.items()[0].text(), values_.back());
  }
}

template <class Api>
auto TermBuilder<Api>::push_frame(const Sexp& term, Form form, Sexps pending) -> Frame& {
  return frames_.emplace_back(Frame{&term, form, pending, values_.size(), scope_.size()});
}

template <class Api>
const Sexp& TermBuilder<Api>::take_pending(Frame& frame) {
  const Sexp& next = frame.pending.front();
  frame.pending = frame.pending.subspan(1);
  if (frame.form != Form::let_bindings) return next;
  // The shape is checked before the value is parsed, so enter_let_body can index into each binding
  // without a test of its own.
  if (!is_named_pair(next)) raise_smt2("not a good variable binding");
  return next.items()[1];
}

// The names are bound only now, since the bindings of one let do not see each other.
template <class Api>
void TermBuilder<Api>::enter_let_body(Frame& frame) {
  // The values lie in the order of the bindings. In (let ((x 1) (y x)) b), y got its value while x
  // still had its outer meaning.
  size_t value = frame.first_value;
  for (const Sexp& binding : frame.term->items()[1].items()) {
    scope_.bind(binding.items()[0].text(), values_[value++]);
  }
  frame.form = Form::let_body;
  frame.pending = frame.term->items().last(1);
}

// Building each level of (+ a (+ b (+ c ...))) would take time and space quadratic in the depth.
template <class Api>
bool TermBuilder<Api>::merges_with_parent(const Frame& frame) const {
  // The frame is already off the stack, so frames_.back() is its parent. In (+ a (+ b c)) the
  // inner frame leaves b and c where they are, above a, and the outer one builds from a, b, c. An
  // operation without values has nothing to hand over and must be built by itself.
  return frame.op && frame.op->trait == Operator::Trait::flat && !frames_.empty() &&
         frames_.back().op == frame.op && values_.size() > frame.first_value;
}

template <class Api>
term_t TermBuilder<Api>::combine(const Frame& frame) {
  if (frame.form == Form::let_body) return values_.back();
  if (frame.form == Form::indexed) return frame.indexed->build(values_.back(), frame.indices);
  operands_.assign(values_.begin() + static_cast<ptrdiff_t>(frame.first_value), values_.end());
  if (frame.form == Form::operation) return frame.op->build(operands_);
  // A quantifier's values are its variables followed by the body, which is passed separately.
  operands_.pop_back();
  return frame.form == Form::forall ? Term::forall(operands_, values_.back())
                                    : Term::exists(operands_, values_.back());
}

template <class Api>
void TermBuilder<Api>::close() {
  // A copy, because the frame must be off the stack before merges_with_parent looks for its
  // parent.
  const Frame frame = frames_.back();
  frames_.pop_back();
  if (merges_with_parent(frame)) return;
  // combine reads the operands from values_, so it has to run before the resize drops them.
  const term_t term = accepted_term(combine(frame));
  values_.resize(frame.first_value);
  values_.push_back(term);
  scope_.shrink_to(frame.outer_scope);
}

NORVI_SMT2_INSTANTIATE(TermBuilder);

}  // namespace Norvi2::SMT2
