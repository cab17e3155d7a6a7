// Types.
#pragma once

#include <optional>

#include "high/names.hpp"
#include "high/typestruct.hpp"

namespace Norvi2::High {

// Gathers the operations on types for one error-handling policy EH. Many members are constexpr
// function objects that wrap a single library function, so they are called like ordinary functions
// and share no state. Reveal turns a handle into a one-level view and build turns a view back into
// a handle, with map in between to change the handles inside it.
template <class EH>
struct TypeModule {
  using G = Glue<EH>;
  using Made = Outcome<EH, type_t>;

  // Equality and order compare the handles as integers and never look at the structure of the
  // types.
  static constexpr auto equal = Low::Types::equal_type_t;
  static constexpr auto compare = Low::Types::compare_type_t;
  static constexpr auto to_int = Low::Types::sint_to_int;
  // Keeps the low 32 bits without a range check, so 4294967297 becomes 1.
  static constexpr auto of_int = Low::Types::sint_of_int;
  // Accepts 0 as a valid handle and rejects only negative values.
  static constexpr auto check = Low::sintcheck;

  static constexpr Handle<EH, norvi_bool_type> bool_{};
  static constexpr Handle<EH, norvi_int_type> int_{};
  static constexpr Handle<EH, norvi_real_type> real{};
  static constexpr Handle<EH, norvi_bv_type> bv{};
  /// A scalar type if there is a cardinality.
  static Made new_uninterpreted(const std::optional<std::string>& name = {},
                                std::optional<Int> cardinality = {});
  static constexpr OfTerms<EH, norvi_tuple_type> tuple{};
  // An empty domain is not refused here: it is passed on with a count of 0.
  static Made func(TypeList domain, type_t codomain) {
    return G::toHandle(norvi_function_type(domain.count(), domain.data(), codomain));
  }

  static constexpr Test<EH, norvi_type_is_bool> is_bool{};
  static constexpr Test<EH, norvi_type_is_int> is_int{};
  static constexpr Test<EH, norvi_type_is_real> is_real{};
  static constexpr Test<EH, norvi_type_is_arithmetic> is_arithmetic{};
  static constexpr Test<EH, norvi_type_is_bitvector> is_bitvector{};
  static constexpr Test<EH, norvi_type_is_tuple> is_tuple{};
  static constexpr Test<EH, norvi_type_is_function> is_function{};
  static constexpr Test<EH, norvi_type_is_scalar> is_scalar{};
  static constexpr Test<EH, norvi_type_is_uninterpreted> is_uninterpreted{};
  static constexpr Test<EH, norvi_test_subtype> test_subtype{};
  static constexpr Test<EH, norvi_compatible_types> compatible_types{};
  static constexpr Size<EH, norvi_bvtype_size> bvsize{};
  static constexpr Size<EH, norvi_scalar_type_card> scalar_card{};
  static constexpr Signed<EH, norvi_type_num_children> num_children{};
  static constexpr Handle<EH, norvi_type_child> child{};
  // The order of this list matters to reveal, which takes the last child of a function type as its
  // codomain.
  static auto children(type_t type) {
    return G::template toList<TypeVector>(norvi_type_children, type);
  }

  using Names = TypeNames<EH>;

  static Outcome<EH, typestruct> reveal(type_t type);
  static Made build(const typestruct& view);
  // Applies f to the handles one level down. A scalar or uninterpreted view has no such handles,
  // so it comes back unchanged and f is not called.
  template <class F>
  static auto map(F f, typestruct view) {
    return MType<EH>::map(std::move(f), std::move(view));
  }

  static constexpr OfString<EH, norvi_parse_type> parse{};
};

}  // namespace Norvi2::High
