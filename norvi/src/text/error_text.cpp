/*
 * An error report becomes one line of text: a fixed phrase chosen by its code, followed by the
 * position in the input if the report has one. Several codes may share a phrase, so the text
 * cannot be mapped back to a code, and callers that need to tell errors apart must look at the
 * report itself. The other details of a report, such as the offending value or type, are not
 * printed.
 */
#include "text/error_text.hpp"

namespace norvi {
namespace {

// The result points to a string literal, so it stays valid for the whole run and nobody frees it.
// The switch has no default, which lets a compiler that checks enum switches point out a code
// without a phrase.
const char* describe(error_code_t code) {
  switch (code) {
    case NO_ERROR: return "no error";
    // Also the answer to a handle that was once valid: `Type::checked` throws this code for freed
    // types as well as for numbers that never named one.
    case INVALID_TYPE: return "invalid type";
    case INVALID_TERM: return "invalid term";
    case INVALID_CONSTANT_INDEX: return "the type has no constant with this index";
    case INVALID_VAR_INDEX: return "invalid variable index";
    case INVALID_TUPLE_INDEX: return "the tuple has no component with this index";
    case INVALID_RATIONAL_FORMAT: return "malformed rational number";
    case INVALID_FLOAT_FORMAT: return "malformed decimal number";
    case INVALID_BVBIN_FORMAT: return "malformed binary digits";
    case INVALID_BVHEX_FORMAT: return "malformed hexadecimal digits";
    case INVALID_BITSHIFT: return "shift by more than the width";
    case INVALID_BVEXTRACT: return "the bit-vector has no such range of bits";
    case INVALID_BITEXTRACT: return "the bit-vector has no such bit";
    // The phrase names two causes because the type table reuses this code for a type nested beyond
    // `max_type_depth`. There `badval` is the depth, not a count of arguments.
    case TOO_MANY_ARGUMENTS: return "too many arguments, or a type nested too deeply";
    case TOO_MANY_VARS: return "too many variables";
    // `bv_type` throws this for a width above NORVI_MAX_BVSIZE and puts the requested width in
    // `badval`, which this text leaves out.
    case MAX_BVSIZE_EXCEEDED: return "bit-vector too wide";
    case DEGREE_OVERFLOW: return "product or power too large";
    case DIVISION_BY_ZERO: return "zero denominator";
    case POS_INT_REQUIRED: return "expected a positive integer";
    // The prefix tells which group a code belongs to, and the reader of the message does not need
    // it; the same merging recurs below.
    case NONNEG_INT_REQUIRED:
    case MDL_NONNEG_INT_REQUIRED: return "expected an integer that is not negative";
    case SCALAR_OR_UTYPE_REQUIRED: return "expected a scalar or uninterpreted type";
    case FUNCTION_REQUIRED: return "expected a function";
    case TUPLE_REQUIRED: return "expected a tuple";
    case VARIABLE_REQUIRED: return "expected a variable";
    case ARITHTERM_REQUIRED: return "expected an arithmetic term";
    case BITVECTOR_REQUIRED: return "expected a bit-vector";
    case SCALAR_TERM_REQUIRED: return "expected a term of a scalar or uninterpreted type";
    case WRONG_NUMBER_OF_ARGUMENTS: return "wrong number of arguments";
    // The phrase gives neither the expected nor the actual type, so a caller that wants to show
    // them must take them from elsewhere.
    case TYPE_MISMATCH:
    case TYPE_MISMATCH_IN_DEF: return "the term does not have the expected type";
    case INCOMPATIBLE_TYPES: return "the types have no common supertype";
    // The three codes differ in what was being bound, a distinction that the shared phrase drops.
    case DUPLICATE_VARIABLE:
    case DUPLICATE_VAR_NAME:
    case DUPLICATE_TYPE_VAR: return "a variable is bound twice";
    case INCOMPATIBLE_BVSIZES: return "the bit-vectors differ in width";
    case EMPTY_BITVECTOR: return "a bit-vector needs at least one bit";
    case ARITHCONSTANT_REQUIRED:
    case RATIONAL_REQUIRED: return "expected a rational constant";
    case INVALID_MACRO: return "invalid type macro";
    case TOO_MANY_MACRO_PARAMS: return "too many parameters for a type macro";
    case TYPE_VAR_REQUIRED: return "expected a type variable";
    case BVTYPE_REQUIRED: return "expected a bit-vector type";
    // Terms and types are counted separately, but the mistake is the same: one release more than
    // there were references.
    case BAD_TERM_DECREF:
    case BAD_TYPE_DECREF: return "the reference count is already zero";
    case INVALID_TYPE_OP: return "the operation does not apply to this type";
    case INVALID_TERM_OP: return "the operation does not apply to this term";
    case INVALID_TOKEN: return "unreadable token";
    case SYNTAX_ERROR: return "syntax error";
    case UNDEFINED_TYPE_NAME: return "no type has this name";
    case UNDEFINED_TERM_NAME: return "no term has this name";
    // The phrase does not say whether the clash is with a type, a term or an element of a scalar
    // type.
    case REDEFINED_TYPE_NAME:
    case REDEFINED_TERM_NAME:
    case DUPLICATE_NAME_IN_SCALAR: return "the name is already taken";
    case INTEGER_OVERFLOW: return "integer too large";
    case INTEGER_REQUIRED: return "expected an integer";
    case SYMBOL_REQUIRED: return "expected a symbol";
    case TYPE_REQUIRED: return "expected a type";
    case NON_CONSTANT_DIVISOR: return "the divisor is not a constant";
    case NEGATIVE_BVSIZE: return "negative width";
    case INVALID_BVCONSTANT: return "invalid bit-vector constant";
    case ARITH_ERROR:
    case BVARITH_ERROR: return "invalid arithmetic";
    case CTX_FREE_VAR_IN_FORMULA: return "the assertion has a free variable";
    case CTX_LOGIC_NOT_SUPPORTED: return "the logic is not supported";
    case CTX_UF_NOT_SUPPORTED: return "the context does not support uninterpreted functions";
    case CTX_ARITH_NOT_SUPPORTED: return "the context does not support arithmetic";
    case CTX_BV_NOT_SUPPORTED: return "the context does not support bit-vectors";
    case CTX_ARRAYS_NOT_SUPPORTED: return "the context does not support arrays";
    case CTX_QUANTIFIERS_NOT_SUPPORTED: return "the context does not support quantifiers";
    case CTX_LAMBDAS_NOT_SUPPORTED: return "the context does not support lambdas";
    case CTX_NONLINEAR_ARITH_NOT_SUPPORTED:
      return "the context does not support non-linear arithmetic";
    case CTX_FORMULA_NOT_IDL:
    case CTX_FORMULA_NOT_RDL: return "the formula is outside difference logic";
    // Four limits share one phrase, so it does not reveal whether variables or atoms, arithmetic
    // or bit-vectors, ran out.
    case CTX_TOO_MANY_ARITH_VARS:
    case CTX_TOO_MANY_ARITH_ATOMS:
    case CTX_TOO_MANY_BV_VARS:
    case CTX_TOO_MANY_BV_ATOMS: return "the assertions are too large for the engine";
    // These report trouble inside an engine rather than a mistake in the formula, so the phrase
    // offers the user nothing to correct.
    case CTX_ARITH_SOLVER_EXCEPTION:
    case CTX_BV_SOLVER_EXCEPTION:
    case CTX_ARRAY_SOLVER_EXCEPTION:
    case CTX_EF_INTERNAL_ERROR: return "the engine failed";
    case CTX_SCALAR_NOT_SUPPORTED: return "the context does not support scalar types";
    case CTX_TUPLE_NOT_SUPPORTED: return "the context does not support tuples";
    case CTX_UTYPE_NOT_SUPPORTED: return "the context does not support uninterpreted types";
    case CTX_HIGH_ORDER_FUN_NOT_SUPPORTED:
    case CTX_EF_HIGH_ORDER_VARS: return "the context does not support higher-order functions";
    case CTX_INVALID_OPERATION: return "the context's state does not allow this operation";
    case CTX_OPERATION_NOT_SUPPORTED:
      return "the context's configuration does not offer this operation";
    case CTX_UNKNOWN_DELEGATE: return "unknown SAT solver";
    case CTX_DELEGATE_NOT_AVAILABLE: return "this SAT solver is not available";
    // Both codes mean that the assertions lack the required shape, so the phrase describes that
    // shape instead of the particular deviation.
    case CTX_EF_ASSERTIONS_CONTAIN_UF:
    case CTX_EF_NOT_EXISTS_FORALL:
      return "the assertions are not an exists-forall problem over plain variables";
    case CTX_INVALID_CONFIG: return "invalid configuration";
    case CTX_UNKNOWN_PARAMETER: return "unknown parameter";
    case CTX_INVALID_PARAMETER_VALUE: return "invalid value for the parameter";
    case CTX_UNKNOWN_LOGIC: return "unknown logic";
    case EVAL_UNKNOWN_TERM: return "the model has no value for the term";
    case EVAL_FREEVAR_IN_TERM: return "cannot evaluate a free variable";
    case EVAL_QUANTIFIER: return "cannot evaluate a quantifier";
    case EVAL_LAMBDA: return "cannot evaluate a lambda";
    // The value exists but is too large or too precise for the form asked for, unlike the failures
    // below, where there is no value to give.
    case EVAL_OVERFLOW:
    case QVAL_OVERFLOW: return "the value does not fit the requested representation";
    case EVAL_FAILED:
    case EVAL_NOT_SUPPORTED: return "cannot evaluate the term";
    case EVAL_CONVERSION_FAILED: return "the value cannot be converted as requested";
    case EVAL_NO_IMPLICANT: return "the formula is false in the model";
    case MDL_UNINT_REQUIRED: return "expected an uninterpreted term";
    case MDL_CONSTANT_REQUIRED: return "expected a constant";
    case MDL_DUPLICATE_VAR: return "the term already has a value";
    case MDL_FTYPE_NOT_ALLOWED: return "a function cannot be given a value";
    case MDL_CONSTRUCTION_FAILED: return "cannot build the model";
    case QVAL_INVALID_OP:
    case QVAL_NOT_SUPPORTED: return "the operation does not apply to this value";
    case MDL_GEN_TYPE_NOT_SUPPORTED: return "cannot eliminate a term of this type";
    case MDL_GEN_NONLINEAR: return "cannot eliminate a non-linear occurrence";
    case MDL_GEN_FAILED:
    case MDL_GEN_UNSUPPORTED_TERM: return "cannot generalize the model";
    case MCSAT_ERROR_UNSUPPORTED_THEORY:
      return "a check against a model does not support this theory";
    case MCSAT_ERROR_ASSUMPTION_TERM_NOT_SUPPORTED:
      return "this term cannot be held at its value in the model";
    // The layout code throws this too, when a frame's offset is beyond its limit and nothing has
    // been written yet.
    case OUTPUT_ERROR: return "cannot write the output";
    // One code stands for several unrelated causes, so the phrase lists them all instead of
    // picking one.
    case INTERNAL_EXCEPTION: return "null or dangling pointer, lack of memory, or internal failure";
  }
  // Reached only by a value that no case lists, for instance a number that is not an enumerator;
  // the caller still gets a printable string.
  return "unknown error";
}

}  // namespace

std::string error_text(const error_report_t& report) {
  const std::string text = describe(report.code);
  if (report.line == 0) return text;
  return text + " at line " + std::to_string(report.line) + ", column " +
         std::to_string(report.column);
}

}  // namespace norvi
