// Recovers words from an array of bits: neighbours that combine neighbouring bits of the same terms
// in the same way become one structure over slices.
#include "ext/ext_term.hpp"
#include "ext/state.hpp"

namespace Norvi2::Ext {
namespace {

using E = ExtTermForms;

// A structure is a tree, which can be exponentially larger than the shared term it unfolds. A bit
// past either limit counts as having none, and so is kept as it is.
constexpr int max_depth = 256;
constexpr int max_nodes = 4096;

template <class EH>
std::optional<E::bit_struct> analyse(term_t bit, int depth, int& nodes) {
  using Term = HighTerm<EH>;
  if (depth > max_depth || ++nodes > max_nodes) return std::nullopt;
  const auto constructor = Term::constructor(bit);
  if (constructor == NORVI_BIT_TERM) {
    return BoolStruct::Leaf<E::bit_select>{{Term::proj_arg(bit), Term::proj_index(bit)}};
  }
  if (constructor != NORVI_NOT_TERM && constructor != NORVI_OR_TERM) return std::nullopt;

  std::vector<E::bit_struct> parts;
  for (term_t child : Term::children(bit)) {
    auto part = analyse<EH>(child, depth + 1, nodes);
    if (!part) return std::nullopt;
    parts.push_back(std::move(*part));
  }
  if (constructor == NORVI_NOT_TERM) return BoolStruct::Not<E::bit_select>{std::move(parts[0])};
  std::ranges::stable_sort(
      parts, [](const auto& a, const auto& b) { return E::compare_bit_struct(a, b) < 0; });
  return BoolStruct::Or<E::bit_select>{std::move(parts)};
}

// Whether `next` is, leaf for leaf, `first` moved up by `offset` bits.
bool continues(const E::bit_struct& first, int offset, const E::bit_struct& next) {
  const auto moved = [offset](const E::bit_select& a, const E::bit_select& b) {
    return a.first == b.first && a.second + offset == b.second;
  };
  return BoolStruct::equal(moved, first, next);
}

template <class EH>
class BlockReader {
 public:
  explicit BlockReader(const Terms& bits) : bits_(bits) { move_to(0); }

  bool done() const { return position_ == bits_.size(); }

  E::t read() { return structure_ ? read_slices() : read_run(); }

 private:
  void move_to(size_t position) {
    position_ = position;
    int nodes = 0;
    structure_ = done() ? std::nullopt : analyse<EH>(bits_[position_], 0, nodes);
  }

  E::t read_run() {
    Terms run;
    for (; !done() && !structure_; move_to(position_ + 1)) run.push_back(bits_[position_]);
    return E::return_block(E::Bits{std::move(run)});
  }

  E::t read_slices() {
    const E::bit_struct first = *structure_;
    int width = 0;
    for (; structure_ && continues(first, width, *structure_); ++width) move_to(position_ + 1);
    const auto slice = [width](const E::bit_select& bit) {
      return Slices<EH>::build(bit.first, {{bit.second, bit.second + width}});
    };
    E::Block block{E::t(E::SliceStruct{BoolStruct::nnf(true, BoolStruct::map(slice, first))})};
    block.sign_ext = skip(bits_[position_ - 1]);
    // Zeros directly above the slices make a run of their own.
    if (block.sign_ext > 0) block.zero_ext = skip(HighTerm<EH>::false0());
    return block;
  }

  // Moves past the copies of a bit that come next, and counts them.
  int skip(term_t bit) {
    size_t end = position_;
    while (end < bits_.size() && bits_[end] == bit) ++end;
    const int count = static_cast<int>(end - position_);
    if (count > 0) move_to(end);
    return count;
  }

  const Terms& bits_;
  size_t position_ = 0;
  // Of the bit at that position.
  std::optional<E::bit_struct> structure_;
};

}  // namespace

template <class EH>
std::vector<E::t> BitArrays<EH>::bvarray(const Terms& bits) {
  if (bits.empty()) throw Common::Assert_failure("ext/bit_arrays.cpp", __LINE__, 0);
  std::vector<t> blocks;
  for (BlockReader<EH> reader(bits); !reader.done();) blocks.push_back(reader.read());
  return blocks;
}

template <class EH>
E::t BitArrays<EH>::of_qterm(High::termstruct view) {
  const auto* array = std::get_if<High::Nary>(&view);
  if (!array || array->constructor != NORVI_BV_ARRAY) return TermStruct{std::move(view)};
  std::vector<t> blocks = bvarray(array->children);
  const Block& first = std::get<Block>(blocks.front());
  if (blocks.size() == 1 && first.sign_ext == 0 && first.zero_ext == 0) return *first.block;
  return Concat{std::move(blocks)};
}

template <class EH>
E::t BitArrays<EH>::of_term(term_t term) {
  auto& table = state<EH>().caches.reveal_table;
  if (const auto entry = table.find(term); entry != table.end()) return entry->second;
  t e = of_qterm(HighTerm<EH>::reveal(term));
  if (!std::holds_alternative<TermStruct>(e)) table.emplace(term, e);
  return e;
}

NORVI_EXT_INSTANTIATE(BitArrays);

}  // namespace Norvi2::Ext
