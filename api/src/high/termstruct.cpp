/*
 * Collects pointers to the subterms held directly in a term view, field by field, so that a
 * traversal can read or replace them in place. An atomic view yields none, since its term is the
 * whole and not a part. The pointers lead into the view and last only while it lives and its lists
 * are not resized.
 */
#include "high/termstruct.hpp"

#include "common/overloaded.hpp"

namespace Norvi2::High {

std::vector<term_t*> slots_of(termstruct& view, Slots::ListOrder order) {
  // Null makes Slots::add skip a constant component: (3, x) and (5, none) give one slot, for x.
  const auto monomial = [](auto& part) { return part.second ? &*part.second : nullptr; };
  Slots slots(order);
  Common::match(
      view, [](Atomic&) {},  //
      [&](Unary& v) { slots.add(v.child); }, [&](Binary& v) { slots.add(v.left).add(v.right); },
      [&](Ite& v) { slots.add(v.condition).add(v.then_).add(v.else_); },
      [&](Nary& v) { slots.add(v.children); },
      [&](Binder& v) { slots.add(v.variables).add(v.body); },
      [&](App& v) { slots.add(v.function).add(v.args); },
      [&](Update& v) { slots.add(v.function).add(v.args).add(v.value); },
      [&](Projection& v) { slots.add(v.argument); },
      [&](BvSum& v) { slots.add(v.components, monomial); },
      [&](Sum& v) { slots.add(v.components, monomial); },
      [&](Product& v) { slots.add(v.factors, [](Product::Factor& f) { return &f.first; }); });
  return slots.take();
}

}  // namespace Norvi2::High
