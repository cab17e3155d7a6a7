// Everything that a replay of an instance's activity needs. An entry holds handles only: nothing is
// rendered until somebody asks for the script.
#pragma once

#include <deque>
#include <string>
#include <variant>

#include "ext/printing.hpp"
#include "ext/snapshot.hpp"

namespace Norvi2::Ext {

struct ActionForms {
  struct GetStatus {};
  struct ResetAssertions {};
  struct Push {};
  struct Pop {};
  struct AssertBlockingClause {};
  struct Stop {};
  struct GetUnsatCore {};
  struct GetUnsatModelInterpolant {};
  struct EnableOption {
    std::string name;
  };
  struct DisableOption {
    std::string name;
  };
  struct AssertFormula {
    term_t formula;
  };
  struct AssertFormulas {
    Terms formulas;
  };
  struct CheckSat {
    param_t* param;
  };
  struct CheckSatAssuming {
    param_t* param;
    Terms assumptions;
  };
  struct GetModel {
    bool keep_subst;
  };
  struct CheckSatAssumingModel {
    param_t* param;
    Shared<ModelSnapshot> smodel;
  };

  using t =
      std::variant<GetStatus, ResetAssertions, Push, Pop, AssertBlockingClause, Stop, GetUnsatCore,
                   GetUnsatModelInterpolant, EnableOption, DisableOption, AssertFormula,
                   AssertFormulas, CheckSat, CheckSatAssuming, GetModel, CheckSatAssumingModel>;

  struct DeclareSort {
    type_t type;
    std::optional<int> cardinality;
  };
  struct DeclareFun {
    term_t term;
    type_t type;
  };
  struct DefineSort {
    std::string name;
    type_t type;
  };
  struct DefineFun {
    std::string name;
    term_t term;
    type_t type;
  };
  struct CheckSatWithInterpolation {
    param_t* param;
    bool build_model;
    int id_a;
    int id_b;
  };
  struct GarbageCollect {
    std::vector<Format::Sexp> earlier;
  };
  struct NewContext {
    std::optional<std::string> logic;
    // Stays negative if the library refused to make the context.
    int id = -1;
  };
  struct ContextAction {
    int id;
    t action;
  };

  using log_entry =
      std::variant<DeclareSort, DeclareFun, DefineSort, DefineFun, CheckSatWithInterpolation,
                   GarbageCollect, NewContext, ContextAction>;
};

// Most recent first.
using Log = std::deque<ActionForms::log_entry>;
// Commands, oldest first.
using Script = std::vector<Format::Sexp>;

template <class EH>
struct Actions : ActionForms {
  static Format::Sexp to_sexp(const log_entry& entry, const OptionalArrays& arrays = {});
  // Puts the entry's command in front of the others.
  static Script to_sexp(Script commands, const log_entry& entry, const OptionalArrays& arrays = {});
};

template <class EH>
struct GlobalLog {
  static const Log& log();
  static Script to_sexp(const OptionalArrays& arrays = {});
  static void pp_log(Format::Formatter& out);
};

}  // namespace Norvi2::Ext
