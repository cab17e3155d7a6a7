/*
 * Creates, takes apart and rebuilds types. Reveal walks a table of tests and lets the first one
 * that holds make the view, while build visits a view and calls the matching constructor. Scalar
 * and uninterpreted views keep the type's own handle, so build returns it instead of creating a
 * new type.
 */
#include "high/type.hpp"

#include "common/overloaded.hpp"

namespace Norvi2::High {
namespace {

// Both members are plain function pointers, so the lambdas used as results must capture nothing
// and get the type as their argument.
template <class EH>
struct Case {
  int32_t (*test)(type_t);
  Outcome<EH, typestruct> (*result)(type_t);
};

/// The result of the first case whose test holds.
template <class EH>
Outcome<EH, typestruct> ifseries(type_t type, std::span<const Case<EH>> series) {
  // Reached when every test has answered 0. It is thrown as an exception and not raised through
  // EH, so callers do not get it as an Outcome.
  if (series.empty()) throw Common::Assert_failure("src/high", 582, 12);
  // Unchecked, a failed test would read as true and pass an invalid handle off as a type.
  return EH::bind(EH::return_sint(series[0].test(type)), [&](int32_t holds) {
    return holds > 0 ? series[0].result(type) : ifseries<EH>(type, series.subspan(1));
  });
}

template <class EH>
Outcome<EH, typestruct> function_view(std::vector<type_t> children) {
  // The codomain is the last child: [a, b, c] gives the domain [a, b] and the codomain c. The
  // empty list is refused first because back() needs an element, and the codomain is copied before
  // pop_back removes it.
  if (children.empty())
    return EH::template raise_bindings_error<typestruct>("functions must have at least 1 child");
  const type_t codomain = children.back();
  children.pop_back();
  return EH::return_(typestruct(FunctionType{std::move(children), codomain}));
}

}  // namespace

template <class EH>
auto TypeModule<EH>::new_uninterpreted(const std::optional<std::string>& name,
                                       std::optional<Int> cardinality) -> Made {
  // The raw handle goes to named straight from the library call, without a check in between.
  return named<EH, Names>(
      cardinality ? norvi_new_scalar_type(*cardinality) : norvi_new_uninterpreted_type(), name);
}

template <class EH>
Outcome<EH, typestruct> TypeModule<EH>::reveal(type_t type) {
  static constexpr auto view = [](typestruct v) { return EH::return_(std::move(v)); };
  // Order matters here: if two tests could hold for one type, the earlier entry decides its view.
  static constexpr Case<EH> kCases[] = {
      {norvi_type_is_bool, [](type_t) { return view(BoolType{}); }},
      {norvi_type_is_int, [](type_t) { return view(IntType{}); }},
      {norvi_type_is_real, [](type_t) { return view(RealType{}); }},
      {norvi_type_is_bitvector,
       [](type_t t) { return EH::bind(bvsize(t), [](Int width) { return view(BvType{width}); }); }},
      {norvi_type_is_scalar, [](type_t t) { return view(ScalarType{t}); }},
      {norvi_type_is_uninterpreted, [](type_t t) { return view(UninterpretedType{t}); }},
      {norvi_type_is_tuple,
       [](type_t t) {
         return EH::bind(children(t), [](auto all) { return view(TupleType{all}); });
       }},
      {norvi_type_is_function, [](type_t t) { return EH::bind(children(t), function_view<EH>); }},
  };
  return ifseries<EH>(type, kCases);
}

// Component types are passed on as handles, so only the outermost level is built.
template <class EH>
auto TypeModule<EH>::build(const typestruct& view) -> Made {
  return Common::match(
      view, [](BoolType) { return bool_(); },  //
      [](IntType) { return int_(); },          //
      [](RealType) { return real(); },         //
      [](BvType v) { return bv(v.width); },    //
      [](ScalarType v) { return EH::return_(v.type); },
      [](UninterpretedType v) { return EH::return_(v.type); },
      [](const TupleType& v) { return tuple(v.components); },
      [](const FunctionType& v) { return func(v.domain, v.codomain); });
}

// The member templates are defined in this source file, so other translation units need this
// instantiation in order to link.
NORVI_HIGH_INSTANTIATE(TypeModule);

}  // namespace Norvi2::High
