/*
 * Types are handles into one global table, where an entry holds a shape and facts derived from its
 * children. Bit-vector, tuple and function types are interned, so equal structure gives the same
 * handle and equality is an integer comparison; scalar and uninterpreted types skip that step and
 * are new on each call. Supertypes are built recursively through the same interning and cached by
 * pair. Freeing marks from the roots and recycles the other handles, so one kept without being
 * reachable from a root may later name a different type.
 */
#include "terms/type.hpp"

#include <algorithm>
#include <cassert>
#include <deque>
#include <map>
#include <tuple>

#include "base/failure.hpp"
#include "terms/require.hpp"
#include "terms/type_table.hpp"

namespace norvi {
namespace {

// Children are handles, so comparing two shapes looks one level deep and still compares whole
// structures.
struct Shape {
  TypeKind kind;
  uint32_t size = 0;  ///< a width or a cardinality
  std::vector<Type> children = {};

  friend auto operator<=>(const Shape&, const Shape&) = default;
};

// Features and depth are folded from the children once, on insertion, so reading them needs no
// walk.
struct Entry {
  Shape shape;
  Features features = 0;
  uint32_t depth = 0;
  bool live = true;
};

Features own_features(TypeKind kind) {
  switch (kind) {
    case TypeKind::Bool: return 0;
    case TypeKind::Int: return kNumbers | kIntegers;
    case TypeKind::Real: return kNumbers | kReals;
    case TypeKind::BitVector: return kBitVectors;
    case TypeKind::Tuple: return kTuples;
    case TypeKind::Function: return kFunctions;
    default: return kSorts;
  }
}

struct Table {
  // A deque does not move its elements when it grows at the end, so references from `shape_of`
  // survive new types.
  std::deque<Entry> entries;
  std::vector<Type> free;
  std::map<Shape, Type> interned;
  /// Without it, comparing two types that share their parts would take exponential time.
  std::map<std::pair<Type, Type>, Type> supertypes;

  // The order matters: it gives Bool, Int and Real the handles 0, 1 and 2 that the constants in
  // the header assume.
  Table() {
    for (TypeKind kind : {TypeKind::Bool, TypeKind::Int, TypeKind::Real}) add({kind});
  }

  Type add(Shape shape) {
    const Features features = own_features(shape.kind);
    Entry entry{std::move(shape), features};
    for (Type child : entry.shape.children) {
      entry.features |= entries[child.handle()].features;
      entry.depth = std::max(entry.depth, entries[child.handle()].depth + 1);
    }
    // This precedes any change to the table, so a refused type leaves no trace. Bool has depth 0
    // and a tuple of Bool depth 1; depth 1000 passes and 1001 throws.
    if (entry.depth > max_type_depth)
      throw Failure{.code = TOO_MANY_ARGUMENTS, .badval = entry.depth};
    if (free.empty()) {
      entries.push_back(std::move(entry));
      return Type(entries.size() - 1);
    }
    const Type type = free.back();
    free.pop_back();
    entries[type.handle()] = std::move(entry);
    return type;
  }

  Type intern(const Shape& shape) {
    if (auto known = interned.find(shape); known != interned.end()) return known->second;
    const Type type = add(shape);
    return interned[shape] = type;
  }
};

Table table;

const Shape& shape_of(Type type) { return table.entries[type.handle()].shape; }

Type compound_supertype(Type a, Type b) {
  const bool is_function = a.kind() == TypeKind::Function;
  // Domains must match exactly; only the range may widen. Int -> Int and Int -> Real give Int ->
  // Real, but Real -> Int and Int -> Int give null.
  if (is_function && !std::ranges::equal(a.domain(), b.domain())) return {};
  Shape shape = shape_of(a);
  for (size_t i = 0; i < shape.children.size(); ++i) {
    shape.children[i] = common_supertype(a.children()[i], b.children()[i]);
    if (shape.children[i].is_null()) return {};
  }
  return table.intern(shape);
}

}  // namespace

Type Type::checked(type_t handle) {
  if (!type_table::is_live(Type(handle))) throw Failure{.code = INVALID_TYPE, .type1 = handle};
  return Type(handle);
}

TypeKind Type::kind() const { return shape_of(*this).kind; }
uint32_t Type::width() const { return shape_of(*this).size; }
uint32_t Type::cardinality() const { return shape_of(*this).size; }
std::span<const Type> Type::children() const { return shape_of(*this).children; }

Type bv_type(uint64_t width) {
  require_nonempty(width);
  // Tested before the cast, which would turn a width of 2^32 + 8 into 8.
  if (width > NORVI_MAX_BVSIZE)
    throw Failure{.code = MAX_BVSIZE_EXCEEDED, .badval = static_cast<int64_t>(width)};
  return table.intern({TypeKind::BitVector, static_cast<uint32_t>(width)});
}

Type new_scalar_type(uint32_t cardinality) {
  require_nonempty(cardinality);
  return table.add({TypeKind::Scalar, cardinality});
}

Type new_uninterpreted_type() { return table.add({TypeKind::Uninterpreted}); }

Type tuple_type(std::span<const Type> components) {
  require_nonempty(components.size());
  return table.intern({TypeKind::Tuple, 0, {components.begin(), components.end()}});
}

Type function_type(std::span<const Type> domain, Type range) {
  require_nonempty(domain.size());
  Shape shape{TypeKind::Function, 0, {domain.begin(), domain.end()}};
  shape.children.push_back(range);
  return table.intern(shape);
}

Type common_supertype(Type a, Type b) {
  if (a == b) return a;
  if (a.is_arithmetic() && b.is_arithmetic()) return real_type;
  if (a.kind() != b.kind() || a.children().empty() || a.children().size() != b.children().size())
    return {};
  // Null answers are cached too. The key is ordered, so (a, b) and (b, a) take separate entries.
  if (auto known = table.supertypes.find({a, b}); known != table.supertypes.end())
    return known->second;
  const Type supertype = compound_supertype(a, b);
  return table.supertypes[{a, b}] = supertype;
}

Features type_table::features(Type type) { return table.entries[type.handle()].features; }

bool type_table::is_live(Type type) {
  // The null handle is negative and becomes a huge index here, so it counts as not live.
  return static_cast<size_t>(type.handle()) < table.entries.size() &&
         table.entries[type.handle()].live;
}

uint32_t type_table::size() { return table.entries.size() - table.free.size(); }

void type_table::keep_only(std::vector<Type> roots) {
  std::vector<bool> reached(table.entries.size());
  roots.insert(roots.end(), {bool_type, int_type, real_type});
  while (!roots.empty()) {
    const Type type = roots.back();
    roots.pop_back();
    if (reached[type.handle()]) continue;
    reached[type.handle()] = true;
    roots.insert(roots.end(), type.children().begin(), type.children().end());
  }
  for (size_t i = 0; i < reached.size(); ++i) {
    Entry& entry = table.entries[i];
    if (reached[i] || !entry.live) continue;
    // A later lookup of this shape would otherwise return a dead handle. For scalar and
    // uninterpreted types there is nothing to erase.
    table.interned.erase(entry.shape);
    entry.live = false;
    table.free.push_back(Type(i));
  }
  // The cached pairs may mention freed handles, which `add` will hand out again for other types.
  table.supertypes.clear();
}

void type_table::reset() { table = Table(); }

}  // namespace norvi
