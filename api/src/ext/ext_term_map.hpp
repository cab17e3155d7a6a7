// Rewrites the immediate components of an extended term in a monad, from the first to the last.
// The monad may defer its work, so every closure owns what it uses.
#pragma once

#include <cassert>

#include "ext/ext_term_forms.hpp"

namespace Norvi2::Ext {

template <class Monad>
class ExtTermMap {
  using E = ExtTermForms;
  template <class T>
  using M = typename Monad::template t<T>;

 public:
  // The callback gives back the form that it was given: a Term, a SliceStruct, a block of a Concat
  // or the content of a Block. `e` itself is not a Term.
  template <class F>
  static M<E::t> map(F callback, const E::t& e) {
    assert(!std::holds_alternative<E::Term>(e));
    if (const auto* node = std::get_if<E::TermStruct>(&e)) {
      const auto on_term = [callback](term_t t) {
        return fmap(callback(E::t(E::Term{t})), term_of);
      };
      return fmap(High::MTerm<Monad>::map(on_term, node->view),
                  [](const High::termstruct& view) { return E::t(E::TermStruct{view}); });
    }
    // MList runs from the last element to the first.
    std::vector<E::t> reversed = components(e);
    std::ranges::reverse(reversed);
    return fmap(Common::MList<Monad>::template map<E::t>(std::move(callback), std::move(reversed)),
                [e](const std::vector<E::t>& mapped) {
                  return with_components(e, {mapped.rbegin(), mapped.rend()});
                });
  }

 private:
  template <class Computation, class F>
  static auto fmap(Computation m, F f) {
    return Monad::bind(std::move(m), [f](const auto& value) { return Monad::return_(f(value)); });
  }

  static term_t term_of(const E::t& e) { return std::get<E::Term>(e).term; }

  static std::vector<E::t> components(const E::t& e) {
    if (const auto* concat = std::get_if<E::Concat>(&e)) return concat->blocks;
    if (const auto* block = std::get_if<E::Block>(&e)) return {*block->block};
    if (const auto* run = std::get_if<E::Bits>(&e)) {
      return List::map([](term_t bit) { return E::t(E::Term{bit}); }, run->bits);
    }
    const E::slice_struct& s = std::get<E::SliceStruct>(e).structure;
    if (s.leaf()) return {E::Term{s.leaf()->extractee}};
    return List::map([](const auto& part) { return E::t(E::SliceStruct{part}); }, s.parts());
  }

  static E::t with_components(const E::t& e, std::vector<E::t> parts) {
    if (std::holds_alternative<E::Concat>(e)) return E::Concat{std::move(parts)};
    if (const auto* block = std::get_if<E::Block>(&e)) {
      return E::Block{std::move(parts[0]), block->sign_ext, block->zero_ext};
    }
    if (std::holds_alternative<E::Bits>(e)) return E::Bits{List::map(term_of, parts)};
    const E::slice_struct& s = std::get<E::SliceStruct>(e).structure;
    if (s.leaf()) {
      return E::SliceStruct{BoolStruct::Leaf<TermSlice>{{term_of(parts[0]), s.leaf()->indices}}};
    }
    const auto structure_of = [](const E::t& part) {
      return std::get<E::SliceStruct>(part).structure;
    };
    return E::SliceStruct{s.with_parts(List::map(structure_of, parts))};
  }
};

}  // namespace Norvi2::Ext
