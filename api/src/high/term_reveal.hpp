// From a term to its view.
#pragma once

#include <numeric>

#include "high/term.hpp"

namespace Norvi2::High {

// Takes a term apart by one level and returns the alternative of termstruct that fits its
// constructor. Atomic terms are wrapped at once, projections, sums and products are read through
// their own accessors, and the rest have their children fetched as a list that composite splits
// into fields. Library calls are chained with EH::bind, so how an error travels is left to EH. The
// caller must pass the constructor that belongs to the term, since the two are not compared here.
template <class EH>
class Reveal {
 public:
  using View = Outcome<EH, termstruct>;

  static View of(term_constructor c, term_t t) {
    // This comes before the range test and the switch, so no view is ever made with the error
    // constructor.
    if (c == NORVI_CONSTRUCTOR_ERROR) return EH::template raise_norvi_error<termstruct>();
    // Relies on the numeric order of the enumeration: whatever is not above
    // NORVI_UNINTERPRETED_TERM counts as atomic, and its children are never asked for.
    if (c <= NORVI_UNINTERPRETED_TERM) return view(Atomic{c, t});
    switch (c) {
      case NORVI_SELECT_TERM:
      case NORVI_BIT_TERM: return projection(c, t);
      case NORVI_BV_SUM: return sum<BvSum>(Term::bvsum_component, t);
      case NORVI_ARITH_SUM: return sum<Sum>(Term::sum_component, t);
      case NORVI_POWER_PRODUCT: return product(t);
      default:
        return EH::bind(Term::children(t), [c](Terms all) { return composite(c, std::move(all)); });
    }
  }

 private:
  using Term = TermModule<EH>;

  static View view(termstruct v) { return EH::return_(std::move(v)); }

  static View composite(term_constructor c, Terms all) {
    switch (c) {
      case NORVI_NOT_TERM:
      case NORVI_ABS:
      case NORVI_CEIL:
      case NORVI_FLOOR:
      case NORVI_IS_INT_ATOM:
        // The size is tested before the list is indexed, so an unexpected number of children
        // raises an error instead of reading past the end.
        return all.size() == 1 ? view(Unary{c, all[0]}) : raise_args(c, 1, all);
      case NORVI_ITE_TERM:
        return all.size() == 3 ? view(Ite{all[0], all[1], all[2]}) : raise_args(c, 3, all);
      case NORVI_OR_TERM:
      case NORVI_XOR_TERM:
      case NORVI_DISTINCT_TERM:
      case NORVI_TUPLE_TERM:
      case NORVI_BV_ARRAY: return view(Nary{c, std::move(all)});
      case NORVI_FORALL_TERM:
      case NORVI_LAMBDA_TERM:
        if (all.empty()) return raise_no_last();
        // The body is the last child: [x, y, b] gives the variables [x, y] and the body b. The
        // empty list has to be turned away first, because back() and end() - 1 need an element.
        return view(Binder{c, Terms(all.begin(), all.end() - 1), all.back()});
      case NORVI_APP_TERM:
        if (all.empty()) return raise_args(c, 1, all, "at least ");
        // The function is the first child, so [f, a, b] gives f with the arguments [a, b], and [f]
        // gives an empty argument list.
        return view(App{all[0], Terms(all.begin() + 1, all.end())});
      case NORVI_UPDATE_TERM:
        // An update needs a function in front and a value at the back: [f, a, v] gives f, [a] and
        // v, and [f, v] leaves no arguments. With a single child the function uses it up and no
        // last one remains, hence the different message.
        if (all.size() < 2)
          return all.empty() ? raise_args(c, 2, all, "at least ") : raise_no_last();
        return view(Update{all[0], Terms(all.begin() + 1, all.end() - 1), all.back()});
      // Constructors not named above are taken to be binary, so one with another number of
      // children needs its own case.
      default: return all.size() == 2 ? view(Binary{c, all[0], all[1]}) : raise_args(c, 2, all);
    }
  }

  static View projection(term_constructor c, term_t t) {
    return EH::bind(Term::proj_index(t), [&](Int index) {
      return EH::bind(Term::proj_arg(t), [&](term_t arg) {
        return view(Projection{c, index, arg});
      });
    });
  }

  template <class SumView, class F>
  static View sum(F component, term_t t) {
    return EH::bind(args<typename SumView::Component>(component, t),
                    [](auto components) { return view(SumView{std::move(components)}); });
  }

  static View product(term_t t) {
    return EH::bind(args<Product::Factor>(Term::product_component, t), [&](auto factors) {
      // The constructor is the same for both kinds of product, so the term itself is asked. Build
      // depends on this flag to choose its functions.
      return EH::bind(Term::is_bitvector(t), [&](bool is_bv) {
        return view(Product{is_bv, std::move(factors)});
      });
    });
  }

  template <class Component, class F>
  static auto args(F component, term_t t) {
    return EH::bind(Term::num_children(t), [&](Int n) {
      // The clamp keeps a negative count from becoming a huge unsigned size. With n = 3 the
      // indices are 0, 1, 2, and with n = 0 the component function is never called.
      std::vector<Int> indices(std::max<Int>(n, 0));
      std::iota(indices.begin(), indices.end(), 0);
      return Common::MList<EH>::template map<Component>([&](Int i) { return component(t, i); },
                                                        std::move(indices));
    });
  }

  // The bound is printed directly before the number, so a caller's text must end in a space, as
  // "at least " does.
  static View raise_args(term_constructor c, int expected, const Terms& all,
                         const char* bound = "") {
    return EH::template raise_bindings_error<termstruct>(
        "Term.reveal expected %s%i argument for %a, got %i of them instead", bound, expected,
        BaseTypes::pp_term_constructor, c, all.size());
  }

  static View raise_no_last() {
    return EH::template raise_bindings_error<termstruct>(
        "Term.get_last expects at least 1 argument, got 0");
  }
};

}  // namespace Norvi2::High
