/*
 * Stores terms as nodes in fixed chunks and finds equal ones through an open-addressing hash
 * index. Interning hashes the contents and returns the node already there, or adds one and
 * summarizes its features and signature from its children. Unknowns skip the index, so each is
 * distinct. keep_only marks what the roots reach and sweeps the rest, after which freed indices
 * are used again.
 */
#include "terms/term_table.hpp"

#include <algorithm>
#include <bit>
#include <new>

#include "base/failure.hpp"
#include "terms/type_table.hpp"

namespace norvi {
namespace {

// A handle is twice the index plus a sign bit, so the largest, 2 * (2^30 - 1) + 1, still fits in
// 32 signed bits.
constexpr uint32_t kMaxNodes = 1u << 30;
constexpr uint32_t kChunkSize = 1u << detail::kChunkBits;
constexpr size_t kInitialSlots = 1024;

}  // namespace

Node* detail::node_chunks[kMaxNodes / kChunkSize];

namespace {

using detail::node_at;

uint32_t mix(uint32_t hash, uint64_t value) {
  // The multiplier copies the hash into both halves of the 64-bit word, and the shift keeps the
  // upper half of the product.
  return ((value + hash * 0x100000001u) * 0x9e3779b97f4a7c15u) >> 32;
}

bool is_sum(Kind kind) { return kind == NORVI_ARITH_SUM || kind == NORVI_BV_SUM; }

// A divisor that is not constant may be zero; a constant one counts as a possible zero just when
// it is zero.
Features divisor_features(Term divisor) {
  if (!divisor.is_constant()) return kNonLinear | kDivisions;
  return divisor.number() == 0 ? kDivisions : 0;
}

Features own_features(const Node& node) {
  switch (node.kind) {
    case NORVI_VARIABLE: return kVariables;
    case NORVI_FORALL_TERM: return kQuantifiers;
    case NORVI_LAMBDA_TERM: return kLambdas;
    case NORVI_ITE_TERM: return node.type.is_bool() ? 0 : kChoices;
    case NORVI_ABS: return kChoices;
    case NORVI_POWER_PRODUCT: return node.type.is_arithmetic() ? kNonLinear : 0;
    case NORVI_RDIV: return divisor_features(node.words[1]);
    case NORVI_IDIV:
    case NORVI_IMOD: return kIntegers | divisor_features(node.words[1]);
    case NORVI_CEIL:
    case NORVI_FLOOR:
    case NORVI_IS_INT_ATOM:
    case NORVI_DIVIDES_ATOM: return kIntegers;
    default: return 0;
  }
}

// The node must already be in its place in the table with self set, because children() looks it up
// by handle.
void summarize(Node& node) {
  node.features = type_table::features(node.type);
  if (node.self.is_unknown()) {
    // The shift leaves six of 32 bits, a number from 0 to 63 that picks the signature bit.
    node.signature = uint64_t{1} << (mix(0, node.self.index()) >> 26);
  } else {
    // Being of type Int or Real counts for unknowns alone. The bits are cleared before the
    // children are merged, or those of unknowns below would be lost.
    node.features &= ~(kIntegers | kReals);
  }
  node.features |= own_features(node);
  for (Term child : node.self.children()) {
    node.features |= child.features();
    node.signature |= child.signature();
  }
}

class Table {
 public:
  Table() { start(); }

  /// The node with this hash that `matches`; otherwise a new one, which `fill` completes.
  template <class Matches, class Fill>
  Term find_or_add(Kind kind, Type type, uint32_t hash, Matches matches, Fill fill) {
    // Growing comes before probing, since i must still be the right slot when the new node is
    // entered. With 1024 slots it happens once end_ is 512, and gives 2048.
    if (2 * end_ >= slots_.size()) rehash();
    size_t i = hash & (slots_.size() - 1);
    for (; slots_[i].index != 0; i = (i + 1) & (slots_.size() - 1)) {
      // Comparing the stored hashes first spares most visits to the nodes themselves.
      if (slots_[i].hash != hash) continue;
      const Node& node = node_at(slots_[i].index);
      if (node.kind == kind && node.type == type && matches(node)) return node.self;
    }
    Node node;
    node.hash = hash;
    fill(node);
    const Term t = add(kind, type, std::move(node));
    slots_[i] = {hash, t.index()};
    return t;
  }

  Term add(Kind kind, Type type, Node contents) {
    const uint32_t index = allocate();
    Node& node = node_at(index) = std::move(contents);
    node.kind = kind;
    node.type = type;
    node.self = Term(2 * index);
    summarize(node);
    return node.self;
  }

  uint32_t end() const { return end_; }
  uint32_t size() const { return end_ - 1 - free_.size(); }

  void sweep(const std::vector<bool>& reached) {
    // Nodes that were free already are unreached too, so the list is built anew to avoid
    // duplicates. Going downwards leaves the lowest index at the back, to be reused first.
    free_.clear();
    for (uint32_t index = end_; index-- > 1;) {
      if (reached[index]) continue;
      release(index);
      free_.push_back(index);
    }
    // The old slots still name released nodes, so the index must be rebuilt before the next
    // lookup.
    rehash();
  }

  // The chunks stay allocated, and allocate takes them up again from the start.
  void reset() {
    for (uint32_t index = 1; index < end_; ++index) release(index);
    start();
  }

 private:
  struct Slot {
    uint32_t hash = 0;
    uint32_t index = 0;
  };

  void start() {
    end_ = 0;
    free_.clear();
    slots_.assign(kInitialSlots, {});
    allocate();  // Index 0 is never a term, so that every handle is above 0.
    Node& node = node_at(allocate());
    node.kind = NORVI_BOOL_CONSTANT;
    node.type = bool_type;
    node.self = true_term;
  }

  uint32_t allocate() {
    if (!free_.empty()) {
      const uint32_t index = free_.back();
      free_.pop_back();
      return index;
    }
    if (end_ == kMaxNodes) throw std::bad_alloc();
    Node*& chunk = detail::node_chunks[end_ / kChunkSize];
    if (!chunk) chunk = new Node[kChunkSize];
    return end_++;
  }

  static void release(uint32_t index) {
    // The node owns its number, but Node has no destructor, so the deletion must happen here
    // before the entry is overwritten.
    delete node_at(index).number;
    node_at(index) = Node();
  }

  void rehash() {
    slots_ = std::vector<Slot>(std::max(kInitialSlots, std::bit_ceil(size_t{3} * end_)));
    for (uint32_t index = true_term.index() + 1; index < end_; ++index) {
      const Node& node = node_at(index);
      // Free entries have no contents, and unknowns must not be found by structure.
      if (node.self.is_null() || node.self.is_unknown()) continue;
      size_t i = node.hash & (slots_.size() - 1);
      while (slots_[i].index != 0) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = {node.hash, index};
    }
  }

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  uint32_t end_ = 0;
};

Table table;

}  // namespace

Term Term::checked(term_t handle) {
  const Term t(handle);
  // Liveness is tested first because type() reads the node. An odd handle is a negation, which
  // makes sense for a Boolean term alone.
  if (!term_table::is_live(t) || (t.is_negated() && !t.type().is_bool()))
    throw Failure{.code = INVALID_TERM, .term1 = handle};
  return t;
}

// The arity is neither hashed nor compared, so kind, type and words together must determine it.
Term term_table::intern(Kind kind, Type type, TermSpan words, size_t arity) {
  uint32_t hash = mix(kind, type.handle());
  for (Term word : words) hash = mix(hash, word.handle());
  return table.find_or_add(
      kind, type, hash, [&](const Node& node) { return std::ranges::equal(node.words, words); },
      [&](Node& node) {
        node.words.assign(words.begin(), words.end());
        node.arity = arity;
      });
}

// Bit-vector values must arrive reduced to their width, or one value would get two nodes.
Term term_table::intern_number(Type type, const Rational& value) {
  return table.find_or_add(
      type.is_arithmetic() ? NORVI_ARITH_CONSTANT : NORVI_BV_CONSTANT, type,
      mix(type.handle(), hash(value)), [&](const Node& node) { return *node.number == value; },
      [&](Node& node) { node.number = new Rational(value); });
}

Term term_table::add_unknown(Kind kind, Type type) { return table.add(kind, type, {}); }

bool term_table::is_live(Term t) {
  // The bound is checked before node_at, which would otherwise follow a chunk pointer that may be
  // null.
  return !t.is_null() && t.index() < table.end() && !node_at(t.index()).self.is_null();
}

uint32_t term_table::size() { return table.size(); }

// The roots must be live and serve as the work list. The types returned are one per node kept, so
// they can repeat.
std::vector<Type> term_table::keep_only(Terms roots) {
  std::vector<bool> reached(table.end());
  std::vector<Type> types;
  // The true constant is kept whatever the roots are, since its handle is fixed.
  roots.push_back(true_term);
  while (!roots.empty()) {
    const uint32_t index = roots.back().index();
    roots.pop_back();
    if (reached[index]) continue;
    reached[index] = true;
    const Node& node = node_at(index);
    types.push_back(node.type);
    // All words of a sum are terms, and its coefficients must survive with it. Elsewhere the words
    // after the children are raw numbers: in x^3 the 3 would be mistaken for a handle.
    const size_t term_words = is_sum(node.kind) ? node.words.size() : node.arity;
    roots.insert(roots.end(), node.words.begin(), node.words.begin() + term_words);
  }
  table.sweep(reached);
  return types;
}

void term_table::reset() { table.reset(); }

}  // namespace norvi
