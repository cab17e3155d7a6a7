// The extended API: the typed API with contexts that log what is done to them, models that know
// their support, word-level views of bit-vectors, and printers of SMT-LIB.
//
//   using Ext = Norvi2::Ext::WithExceptionsErrorHandling;
//   const auto ctx = Ext::Context::malloc_mcsat();
//   Ext::Context::assert_formula(ctx, formula);
//   Ext::Context::check(ctx, {.smodel = Ext::SModel::make(model, support)});
//
// Optional arguments come last. The two instances share the library and nothing else.
#pragma once

#include "ext/context.hpp"
#include "ext/declarations.hpp"
#include "ext/ext_term.hpp"
#include "ext/purification.hpp"
#include "ext/types.hpp"
#include "ext/value.hpp"

namespace Norvi2::Ext {

namespace Algebraic = High::Algebraic;
namespace Error = High::Error;
using High::MTerm;
using High::MType;
using High::status_is_not_error;
using High::SumErrorHandling;

template <class EH>
struct Make : HighAPI<EH> {
  using ErrorHandling = EH;

  struct Global : HighAPI<EH>::Global, GlobalLog<EH> {};
  using Config = Configs<EH>;
  struct Model : HighModel<EH>, ModelPrinter<EH> {};
  using Value = ValuePrinter<EH>;
  using SModel = SupportedModels<EH>;
  using Assertions = AssertionStacks<EH>;
  using Action = Actions<EH>;
  using Context = Contexts<EH>;

  struct Param : HighAPI<EH>::Param {
    static void default_(const std::shared_ptr<LoggedContext>& ctx, param_t* param) {
      HighAPI<EH>::Param::default_params_for_context(ctx->context, param);
    }
  };

  struct Type : HighType<EH>, TypePrinter<EH> {
    static type_t new_uninterpreted(const std::optional<std::string>& name = {},
                                    std::optional<int> cardinality = {}) {
      return Declarations<EH>::declare_type(name, cardinality);
    }
    static std::vector<type_t> all_uninterpreted() { return Declarations<EH>::declared_types(); }

    struct Names : HighType<EH>::Names {
      static void set(type_t type, const std::string& name) {
        Declarations<EH>::define_type(type, name);
      }
    };
  };

  using TermSet = Ext::TermSet;

  struct Term : HighTerm<EH>, TermPrinter<EH>, Occurrences<EH> {
    static term_t new_uninterpreted(type_t type, const std::optional<std::string>& name = {}) {
      return Declarations<EH>::declare_term(type, name);
    }
    static Terms all_uninterpreted() { return Declarations<EH>::declared_terms(); }

    struct Names : HighTerm<EH>::Names {
      static void set(term_t term, const std::string& name) {
        Declarations<EH>::define_term(term, name);
      }
    };
  };

  using BoolStruct = Ext::BoolStruct;
  using Slice = Slices<EH>;
  using ExtTerm = ExtTerms<EH>;

  struct GC : HighAPI<EH>::GC {
    // The log is reduced to one entry, which with `record` keeps the script so far.
    static void garbage_collect(const Terms& terms, const std::vector<type_t>& types,
                                bool keep_named, bool record = false) {
      Declarations<EH>::garbage_collect(terms, types, keep_named, record);
    }
  };

  struct Purification {
    using Type = TypePurifier<EH>;
    using Term = TermPurifier<EH>;
  };
};

using WithExceptionsErrorHandling = Make<ExceptionsErrorHandling>;
using WithNoErrorHandling = Make<NoErrorHandling>;

}  // namespace Norvi2::Ext
