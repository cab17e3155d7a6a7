// Open lists wait on a stack of their own, so depth is no concern.
#include "text/parser.hpp"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "terms/arithmetic.hpp"
#include "terms/functions.hpp"
#include "terms/general.hpp"
#include "terms/names.hpp"
#include "text/lexer.hpp"
#include "text/numerals.hpp"
#include "text/operators.hpp"
#include "text/symbols.hpp"

namespace norvi {
namespace {

/// A word that is yet to be looked up, or a finished list under its opening token.
struct Item {
  Token token;
  // Set for a finished list. A word leaves it empty and is looked up when something asks for it as
  // a term or a type.
  Meaning meaning = {};
};

/// (head operands), or (let ((symbol operand) ...) operand) and the binders, which look alike.
struct List {
  Token opening;
  const Operator* head = nullptr;
  Binder binder = nullptr;
  bool is_scope = false;
  // True from the reading of the first symbol until the last binding is closed. Meanwhile the next
  // item is the value or the type of the latest symbol, not an operand.
  bool awaits_binding = false;
  std::vector<Token> symbols = {};
  Terms variables = {};
  std::vector<Item> operands = {};
};

/// Gives a position to the failures of builders, which know none.
template <class Step>
auto at(const Token& token, Step step) {
  try {
    return step();
  } catch (Failure& failure) {
    if (failure.line == 0) {
      failure.line = token.line;
      failure.column = token.column;
    }
    throw;
  }
}

Term numeral(std::string_view text) {
  if (text.starts_with("0b")) return parse_bvbin(text.substr(2));
  if (text.starts_with("0x")) return parse_bvhex(text.substr(2));
  // An integer without a slash goes through parse_float too, where the fraction and the exponent
  // are optional.
  return mk_number(text.find('/') == text.npos ? parse_float(text) : parse_rational(text));
}

/// Keeps |true| apart from true, and |t!1| from t!1.
std::string key_of(const Token& symbol) {
  return symbol.kind == Token::Symbol ? symbol.text : spell_name(symbol.text, false);
}

class Parser {
 public:
  // lexer_ must be declared before token_, as the first token comes from it.
  explicit Parser(std::string_view text) : lexer_(text), token_(lexer_.next()) {}

  Item read_all() {
    Item item = read_leftmost_word();
    while (!lists_.empty()) {
      // Each round hands one finished item to the innermost list, then closes that list or reads
      // on. In (f (g x) y) the closed (g x) becomes the next item and lands in the outer list
      // behind f.
      accept(std::move(item));
      const bool is_over = token_.kind == Token::Close && !lists_.back().awaits_binding;
      item = is_over ? close_list() : read_leftmost_word();
    }
    expect(Token::End);
    return item;
  }

  Term term(const Item& item) const {
    const Term t = at(item.token, [&] { return find_term(item); });
    if (!t.is_null()) return t;
    throw item.token.failure(item.token.kind == Token::Open ? SYNTAX_ERROR : UNDEFINED_TERM_NAME);
  }

  Type type(const Item& item) const {
    const Type found = at(item.token, [&] { return find_type(item); });
    if (!found.is_null()) return found;
    throw item.token.failure(is_symbol(item.token) ? UNDEFINED_TYPE_NAME : TYPE_REQUIRED);
  }

 private:
  // Looks an operand up at the moment a builder asks for it, so the list and its local names must
  // still be in place.
  struct ListOperands final : Operands {
    ListOperands(const Parser& parser, const List& list) : parser(parser), list(list) {}
    size_t size() const override { return list.operands.size(); }
    Term term(size_t i) const override { return parser.term(list.operands[i]); }
    Type type(size_t i) const override { return parser.type(list.operands[i]); }

    const Parser& parser;
    const List& list;
  };

  static bool is_symbol(const Token& token) {
    return token.kind == Token::Symbol || token.kind == Token::QuotedSymbol;
  }

  const Meaning* find_local(const Token& symbol) const {
    const auto meanings = locals_.find(key_of(symbol));
    return meanings == locals_.end() || meanings->second.empty() ? nullptr
                                                                 : &meanings->second.back();
  }

  Term find_term(const Item& item) const {
    const Token& token = item.token;
    if (!is_symbol(token))
      return token.kind == Token::Open ? item.meaning.term : numeral(token.text);
    // The innermost local meaning wins, then the reserved words, then the global names. A local
    // that is a type does not hide a term of the same name.
    if (const Meaning* local = find_local(token); local && !local->term.is_null())
      return local->term;
    const Term reserved = token.kind == Token::Symbol ? reserved_term(token.text) : Term();
    return reserved.is_null() ? term_names().find(token.text) : reserved;
  }

  Type find_type(const Item& item) const {
    const Token& token = item.token;
    if (!is_symbol(token)) return item.meaning.type;
    if (const Meaning* local = find_local(token); local && !local->type.is_null())
      return local->type;
    const Type reserved = token.kind == Token::Symbol ? reserved_type(token.text) : Type();
    return reserved.is_null() ? type_names().find(token.text) : reserved;
  }

  Token take() { return std::exchange(token_, lexer_.next()); }

  void expect(Token::Kind kind) {
    if (token_.kind != kind) throw token_.failure(SYNTAX_ERROR);
    take();
  }

  Item read_leftmost_word() {
    while (token_.kind == Token::Open) open_list();
    // An empty list such as () or (+) fails here, before its operands are counted.
    if (token_.kind == Token::Close || token_.kind == Token::End)
      throw token_.failure(SYNTAX_ERROR);
    return {take()};
  }

  void open_list() {
    List& list = lists_.emplace_back(List{take()});
    // A keyword in bars is an ordinary name, so (|let| x) is an application.
    if (token_.kind != Token::Symbol || !is_keyword(token_.text)) return;
    const std::string word = take().text;
    list.head = find_operator(word);
    if (list.head) return;
    list.binder = find_binder(word);
    list.is_scope = true;
    expect(Token::Open);
    open_binding(list);
  }

  void open_binding(List& list) {
    expect(Token::Open);
    if (!is_symbol(token_)) throw token_.failure(SYMBOL_REQUIRED);
    list.symbols.push_back(take());
    list.awaits_binding = true;
  }

  void accept(Item item) {
    List& list = lists_.back();
    if (!list.awaits_binding) return list.operands.push_back(std::move(item));
    const Token& symbol = list.symbols.back();
    const Meaning meaning = list.binder ? variable(symbol, type(item)) : abbreviated(item);
    list.variables.push_back(meaning.term);
    // Entered only after its operand has been read, so a binding cannot refer to itself. The stack
    // lets an inner x hide an outer one until the inner list closes.
    locals_[key_of(symbol)].push_back(meaning);
    expect(Token::Close);
    if (token_.kind != Token::Close) return open_binding(list);
    take();
    list.awaits_binding = false;
  }

  Term variable(const Token& symbol, Type type) const {
    const Term known = at(symbol, [&] { return find_term({symbol}); });
    const bool is_one = !known.is_null() && known.kind() == NORVI_VARIABLE && known.type() == type;
    return is_one ? known : new_variable(type);
  }

  Meaning abbreviated(const Item& item) const {
    if (item.token.kind == Token::Open) return item.meaning;
    return at(item.token, [&]() -> Meaning {
      // A word that names both a term and a type is taken as the term. One that names neither goes
      // on to term, which throws UNDEFINED_TERM_NAME.
      if (find_term(item).is_null() && !find_type(item).is_null()) return type(item);
      return term(item);
    });
  }

  Item close_list() {
    const List& list = lists_.back();
    // Building comes before the local names are dropped, since operands that are words are looked
    // up only now.
    Item item{list.opening, at(list.opening, [&] { return build(list); })};
    // Each symbol removes the one entry it added, so a symbol bound twice in the same list is
    // popped twice.
    for (const Token& symbol : list.symbols) locals_[key_of(symbol)].pop_back();
    // The reference list dangles from here on; the item holds its own copy of the opening token.
    lists_.pop_back();
    take();
    return item;
  }

  Meaning build(const List& list) const {
    const ListOperands operands(*this, list);
    // A scope has exactly one body. An application counts its function as an operand, so (f)
    // passes the check and has no arguments.
    const Operator arity = list.head ? *list.head : Operator{1, list.is_scope ? 1 : SIZE_MAX, {}};
    if (operands.size() < arity.fewest_operands || operands.size() > arity.most_operands)
      throw Failure{.code = WRONG_NUMBER_OF_ARGUMENTS, .badval = std::ssize(list.operands)};
    if (list.head) return list.head->build(operands);
    if (list.binder) return list.binder(list.variables, operands[0]);
    if (list.is_scope) return abbreviated(list.operands[0]);
    const Terms call = operands.terms();
    return mk_application(call[0], TermSpan(call).subspan(1));
  }

  Lexer lexer_;
  Token token_;
  std::vector<List> lists_;
  std::unordered_map<std::string, std::vector<Meaning>> locals_;
};

}  // namespace

Term parse_term(std::string_view text) {
  Parser parser(text);
  // No local names are left by now, so a bare word is resolved among the reserved and global ones.
  return parser.term(parser.read_all());
}

Type parse_type(std::string_view text) {
  Parser parser(text);
  return parser.type(parser.read_all());
}

}  // namespace norvi
