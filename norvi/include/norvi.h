/*
 * Norvi: terms, models and quantifier-free solving for Booleans, arithmetic, bit-vectors and
 * uninterpreted functions.
 *
 * Handles. Types and terms are integers that name entries of two global tables. Equal structure is
 * the same handle. A valid term is above 0, a valid type at least 0.
 *
 * Failure. A call that fails returns NULL_TERM, NULL_TYPE, -1, a null pointer, STATUS_ERROR or (if
 * its result is unsigned) 0, sets the error report, and changes nothing else. Tests such as
 * norvi_term_is_bool answer 1 or 0, and -1 on failure. Other int32_t results are 0 on success.
 *
 * Ownership. Arrays and strings passed in are only borrowed. GMP numbers and vectors passed in are
 * initialised by the caller. A `char*` result is released with norvi_free_string; a `const char*`
 * result belongs to the library.
 *
 * Bits are listed least significant first. All calls come from one thread.
 */
#ifndef NORVI_H
#define NORVI_H

#include <gmp.h>
#include <stdint.h>
#include <stdio.h>

#include "norvi_poly.h"

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/* ---- Enumerations ------------------------------------------------------------------------- */

/* Each is a table of X(name, value), so that a binding can derive its conversions from it. */
/* clang-format off */
#define NORVI_SMT_STATUSES(X) \
  X(STATUS_IDLE, 0) \
  X(STATUS_SEARCHING, 1) \
  X(STATUS_UNKNOWN, 2) \
  X(STATUS_SAT, 3) \
  X(STATUS_UNSAT, 4) \
  X(STATUS_INTERRUPTED, 5) \
  X(STATUS_ERROR, 6)

#define NORVI_TERM_CONSTRUCTORS(X) \
  X(NORVI_CONSTRUCTOR_ERROR, -1) \
  X(NORVI_BOOL_CONSTANT, 0) \
  X(NORVI_ARITH_CONSTANT, 1) \
  X(NORVI_BV_CONSTANT, 2) \
  X(NORVI_SCALAR_CONSTANT, 3) \
  X(NORVI_VARIABLE, 4) \
  X(NORVI_UNINTERPRETED_TERM, 5) \
  X(NORVI_ITE_TERM, 6) \
  X(NORVI_APP_TERM, 7) \
  X(NORVI_UPDATE_TERM, 8) \
  X(NORVI_TUPLE_TERM, 9) \
  X(NORVI_EQ_TERM, 10) \
  X(NORVI_DISTINCT_TERM, 11) \
  X(NORVI_FORALL_TERM, 12) \
  X(NORVI_LAMBDA_TERM, 13) \
  X(NORVI_NOT_TERM, 14) \
  X(NORVI_OR_TERM, 15) \
  X(NORVI_XOR_TERM, 16) \
  X(NORVI_BV_ARRAY, 17) \
  X(NORVI_BV_DIV, 18) \
  X(NORVI_BV_REM, 19) \
  X(NORVI_BV_SDIV, 20) \
  X(NORVI_BV_SREM, 21) \
  X(NORVI_BV_SMOD, 22) \
  X(NORVI_BV_SHL, 23) \
  X(NORVI_BV_LSHR, 24) \
  X(NORVI_BV_ASHR, 25) \
  X(NORVI_BV_GE_ATOM, 26) \
  X(NORVI_BV_SGE_ATOM, 27) \
  X(NORVI_ARITH_GE_ATOM, 28) \
  X(NORVI_ARITH_ROOT_ATOM, 29) \
  X(NORVI_ABS, 30) \
  X(NORVI_CEIL, 31) \
  X(NORVI_FLOOR, 32) \
  X(NORVI_RDIV, 33) \
  X(NORVI_IDIV, 34) \
  X(NORVI_IMOD, 35) \
  X(NORVI_IS_INT_ATOM, 36) \
  X(NORVI_DIVIDES_ATOM, 37) \
  X(NORVI_SELECT_TERM, 38) \
  X(NORVI_BIT_TERM, 39) \
  X(NORVI_BV_SUM, 40) \
  X(NORVI_ARITH_SUM, 41) \
  X(NORVI_POWER_PRODUCT, 42)

#define NORVI_QVAL_TAGS(X) \
  X(QVAL_UNKNOWN, 0) \
  X(QVAL_BOOL, 1) \
  X(QVAL_RATIONAL, 2) \
  X(QVAL_ALGEBRAIC, 3) \
  X(QVAL_BV, 4) \
  X(QVAL_SCALAR, 5) \
  X(QVAL_TUPLE, 6) \
  X(QVAL_FUNCTION, 7) \
  X(QVAL_MAPPING, 8)

#define NORVI_GEN_MODES(X) \
  X(NORVI_GEN_DEFAULT, 0) \
  X(NORVI_GEN_BY_SUBST, 1) \
  X(NORVI_GEN_BY_PROJ, 2)

#define NORVI_ERROR_CODES(X) \
  X(NO_ERROR, 0) \
  X(INVALID_TYPE, 1) \
  X(INVALID_TERM, 2) \
  X(INVALID_CONSTANT_INDEX, 3) \
  X(INVALID_VAR_INDEX, 4) \
  X(INVALID_TUPLE_INDEX, 5) \
  X(INVALID_RATIONAL_FORMAT, 6) \
  X(INVALID_FLOAT_FORMAT, 7) \
  X(INVALID_BVBIN_FORMAT, 8) \
  X(INVALID_BVHEX_FORMAT, 9) \
  X(INVALID_BITSHIFT, 10) \
  X(INVALID_BVEXTRACT, 11) \
  X(INVALID_BITEXTRACT, 12) \
  X(TOO_MANY_ARGUMENTS, 13) \
  X(TOO_MANY_VARS, 14) \
  X(MAX_BVSIZE_EXCEEDED, 15) \
  X(DEGREE_OVERFLOW, 16) \
  X(DIVISION_BY_ZERO, 17) \
  X(POS_INT_REQUIRED, 18) \
  X(NONNEG_INT_REQUIRED, 19) \
  X(SCALAR_OR_UTYPE_REQUIRED, 20) \
  X(FUNCTION_REQUIRED, 21) \
  X(TUPLE_REQUIRED, 22) \
  X(VARIABLE_REQUIRED, 23) \
  X(ARITHTERM_REQUIRED, 24) \
  X(BITVECTOR_REQUIRED, 25) \
  X(SCALAR_TERM_REQUIRED, 26) \
  X(WRONG_NUMBER_OF_ARGUMENTS, 27) \
  X(TYPE_MISMATCH, 28) \
  X(INCOMPATIBLE_TYPES, 29) \
  X(DUPLICATE_VARIABLE, 30) \
  X(INCOMPATIBLE_BVSIZES, 31) \
  X(EMPTY_BITVECTOR, 32) \
  X(ARITHCONSTANT_REQUIRED, 33) \
  X(INVALID_MACRO, 34) \
  X(TOO_MANY_MACRO_PARAMS, 35) \
  X(TYPE_VAR_REQUIRED, 36) \
  X(DUPLICATE_TYPE_VAR, 37) \
  X(BVTYPE_REQUIRED, 38) \
  X(BAD_TERM_DECREF, 39) \
  X(BAD_TYPE_DECREF, 40) \
  X(INVALID_TYPE_OP, 41) \
  X(INVALID_TERM_OP, 42) \
  X(INVALID_TOKEN, 100) \
  X(SYNTAX_ERROR, 101) \
  X(UNDEFINED_TYPE_NAME, 102) \
  X(UNDEFINED_TERM_NAME, 103) \
  X(REDEFINED_TYPE_NAME, 104) \
  X(REDEFINED_TERM_NAME, 105) \
  X(DUPLICATE_NAME_IN_SCALAR, 106) \
  X(DUPLICATE_VAR_NAME, 107) \
  X(INTEGER_OVERFLOW, 108) \
  X(INTEGER_REQUIRED, 109) \
  X(RATIONAL_REQUIRED, 110) \
  X(SYMBOL_REQUIRED, 111) \
  X(TYPE_REQUIRED, 112) \
  X(NON_CONSTANT_DIVISOR, 113) \
  X(NEGATIVE_BVSIZE, 114) \
  X(INVALID_BVCONSTANT, 115) \
  X(TYPE_MISMATCH_IN_DEF, 116) \
  X(ARITH_ERROR, 117) \
  X(BVARITH_ERROR, 118) \
  X(CTX_FREE_VAR_IN_FORMULA, 300) \
  X(CTX_LOGIC_NOT_SUPPORTED, 301) \
  X(CTX_UF_NOT_SUPPORTED, 302) \
  X(CTX_ARITH_NOT_SUPPORTED, 303) \
  X(CTX_BV_NOT_SUPPORTED, 304) \
  X(CTX_ARRAYS_NOT_SUPPORTED, 305) \
  X(CTX_QUANTIFIERS_NOT_SUPPORTED, 306) \
  X(CTX_LAMBDAS_NOT_SUPPORTED, 307) \
  X(CTX_NONLINEAR_ARITH_NOT_SUPPORTED, 308) \
  X(CTX_FORMULA_NOT_IDL, 309) \
  X(CTX_FORMULA_NOT_RDL, 310) \
  X(CTX_TOO_MANY_ARITH_VARS, 311) \
  X(CTX_TOO_MANY_ARITH_ATOMS, 312) \
  X(CTX_TOO_MANY_BV_VARS, 313) \
  X(CTX_TOO_MANY_BV_ATOMS, 314) \
  X(CTX_ARITH_SOLVER_EXCEPTION, 315) \
  X(CTX_BV_SOLVER_EXCEPTION, 316) \
  X(CTX_ARRAY_SOLVER_EXCEPTION, 317) \
  X(CTX_SCALAR_NOT_SUPPORTED, 318) \
  X(CTX_TUPLE_NOT_SUPPORTED, 319) \
  X(CTX_UTYPE_NOT_SUPPORTED, 320) \
  X(CTX_HIGH_ORDER_FUN_NOT_SUPPORTED, 321) \
  X(CTX_INVALID_OPERATION, 400) \
  X(CTX_OPERATION_NOT_SUPPORTED, 401) \
  X(CTX_UNKNOWN_DELEGATE, 420) \
  X(CTX_DELEGATE_NOT_AVAILABLE, 421) \
  X(CTX_EF_ASSERTIONS_CONTAIN_UF, 440) \
  X(CTX_EF_NOT_EXISTS_FORALL, 441) \
  X(CTX_EF_HIGH_ORDER_VARS, 442) \
  X(CTX_EF_INTERNAL_ERROR, 443) \
  X(CTX_INVALID_CONFIG, 500) \
  X(CTX_UNKNOWN_PARAMETER, 501) \
  X(CTX_INVALID_PARAMETER_VALUE, 502) \
  X(CTX_UNKNOWN_LOGIC, 503) \
  X(EVAL_UNKNOWN_TERM, 600) \
  X(EVAL_FREEVAR_IN_TERM, 601) \
  X(EVAL_QUANTIFIER, 602) \
  X(EVAL_LAMBDA, 603) \
  X(EVAL_OVERFLOW, 604) \
  X(EVAL_FAILED, 605) \
  X(EVAL_CONVERSION_FAILED, 606) \
  X(EVAL_NO_IMPLICANT, 607) \
  X(EVAL_NOT_SUPPORTED, 608) \
  X(MDL_UNINT_REQUIRED, 700) \
  X(MDL_CONSTANT_REQUIRED, 701) \
  X(MDL_DUPLICATE_VAR, 702) \
  X(MDL_FTYPE_NOT_ALLOWED, 703) \
  X(MDL_CONSTRUCTION_FAILED, 704) \
  X(MDL_NONNEG_INT_REQUIRED, 705) \
  X(QVAL_INVALID_OP, 800) \
  X(QVAL_OVERFLOW, 801) \
  X(QVAL_NOT_SUPPORTED, 802) \
  X(MDL_GEN_TYPE_NOT_SUPPORTED, 900) \
  X(MDL_GEN_NONLINEAR, 901) \
  X(MDL_GEN_FAILED, 902) \
  X(MDL_GEN_UNSUPPORTED_TERM, 903) \
  X(MCSAT_ERROR_UNSUPPORTED_THEORY, 1000) \
  X(MCSAT_ERROR_ASSUMPTION_TERM_NOT_SUPPORTED, 1001) \
  X(OUTPUT_ERROR, 9000) \
  X(INTERNAL_EXCEPTION, 9999)
/* clang-format on */

/* C++ needs the underlying type spelled out to hold an out-of-range value, as C does. */
#ifdef __cplusplus
#define NORVI_ENUM(underlying) enum : underlying
#else
#define NORVI_ENUM(underlying) enum
#endif
#define NORVI_ENUMERATOR(name, value) name = value,

/* clang-format off */
typedef NORVI_ENUM(uint32_t) { NORVI_SMT_STATUSES(NORVI_ENUMERATOR) } smt_status_t;
typedef NORVI_ENUM(int32_t) { NORVI_TERM_CONSTRUCTORS(NORVI_ENUMERATOR) } term_constructor_t;
typedef NORVI_ENUM(uint32_t) { NORVI_QVAL_TAGS(NORVI_ENUMERATOR) } qval_tag_t;
typedef NORVI_ENUM(uint32_t) { NORVI_GEN_MODES(NORVI_ENUMERATOR) } norvi_gen_mode_t;
typedef NORVI_ENUM(uint32_t) { NORVI_ERROR_CODES(NORVI_ENUMERATOR) } error_code_t;
/* clang-format on */

#undef NORVI_ENUM
#undef NORVI_ENUMERATOR

/* ---- Handles and records ------------------------------------------------------------------ */

typedef int32_t term_t;
typedef int32_t type_t;

#define NULL_TERM (-1)
#define NULL_TYPE (-1)

/* The widest bit-vector, and the highest degree of a product. */
#define NORVI_MAX_BVSIZE (1u << 24)
#define NORVI_MAX_DEGREE (1u << 30)

typedef struct context_s context_t;
typedef struct model_s model_t;
typedef struct ctx_config_s ctx_config_t;
typedef struct param_s param_t;

typedef struct term_vector_s {
  uint32_t capacity;
  uint32_t size;
  term_t* data;
} term_vector_t;

typedef struct type_vector_s {
  uint32_t capacity;
  uint32_t size;
  type_t* data;
} type_vector_t;

/* A value inside one model, valid for as long as that model. */
typedef struct qval_s {
  int32_t node_id;
  qval_tag_t node_tag;
} qval_t;

typedef struct qval_vector_s {
  uint32_t capacity;
  uint32_t size;
  qval_t* data;
} qval_vector_t;

/* The last failure. Fields that do not bear on it hold a null handle or 0. */
typedef struct error_report_s {
  error_code_t code;
  uint32_t line;
  uint32_t column;
  term_t term1;
  type_t type1;
  term_t term2;
  type_t type2;
  int64_t badval;
} error_report_t;

typedef struct interpolation_context_s {
  context_t* ctx_A;
  context_t* ctx_B;
  term_t interpolant;
  model_t* model;
} interpolation_context_t;

/* ---- The library as a whole --------------------------------------------------------------- */

/* These six may be used before norvi_init. */
extern const char* norvi_version;
extern const char* norvi_build_arch;
extern const char* norvi_build_mode;
extern const char* norvi_build_date;
int32_t norvi_has_mcsat(void);
int32_t norvi_is_thread_safe(void);

/* Each of these discards every type, term, name, model, context, configuration and parameter
 * record. They may be called in any order, any number of times. */
void norvi_init(void);
void norvi_exit(void);
void norvi_reset(void);
void norvi_free_string(char* s);
/* Called when an allocation fails; if it returns, the call fails with INTERNAL_EXCEPTION. */
void norvi_set_out_of_mem_callback(void (*callback)(void));

error_code_t norvi_error_code(void);
error_report_t* norvi_error_report(void);
void norvi_clear_error(void);
int32_t norvi_print_error(FILE* stream);
int32_t norvi_print_error_fd(int fd);
char* norvi_error_string(void);

/* A function that fills a vector replaces its contents. */
void norvi_init_term_vector(term_vector_t* v);
void norvi_init_type_vector(type_vector_t* v);
void norvi_delete_term_vector(term_vector_t* v);
void norvi_delete_type_vector(type_vector_t* v);
void norvi_reset_term_vector(term_vector_t* v);
void norvi_reset_type_vector(type_vector_t* v);

/* ---- Types -------------------------------------------------------------------------------- */

type_t norvi_bool_type(void);
type_t norvi_int_type(void);
type_t norvi_real_type(void);
type_t norvi_bv_type(uint32_t width);
type_t norvi_new_scalar_type(uint32_t cardinality);
type_t norvi_new_uninterpreted_type(void);
type_t norvi_tuple_type(uint32_t n, const type_t components[]);
type_t norvi_tuple_type1(type_t a);
type_t norvi_tuple_type2(type_t a, type_t b);
type_t norvi_tuple_type3(type_t a, type_t b, type_t c);
type_t norvi_function_type(uint32_t n, const type_t domain[], type_t range);
type_t norvi_function_type1(type_t a, type_t range);
type_t norvi_function_type2(type_t a, type_t b, type_t range);
type_t norvi_function_type3(type_t a, type_t b, type_t c, type_t range);

int32_t norvi_type_is_bool(type_t type);
int32_t norvi_type_is_int(type_t type);
int32_t norvi_type_is_real(type_t type);
int32_t norvi_type_is_arithmetic(type_t type);
int32_t norvi_type_is_bitvector(type_t type);
int32_t norvi_type_is_tuple(type_t type);
int32_t norvi_type_is_function(type_t type);
int32_t norvi_type_is_scalar(type_t type);
int32_t norvi_type_is_uninterpreted(type_t type);
/* Int is a subtype of Real; tuples and the ranges of functions follow their parts. Two types are
 * compatible when they have a common supertype. */
int32_t norvi_test_subtype(type_t a, type_t b);
int32_t norvi_compatible_types(type_t a, type_t b);
uint32_t norvi_bvtype_size(type_t type);
uint32_t norvi_scalar_type_card(type_t type);
/* The children of a tuple are its components; those of a function, its domain and then its range.
 */
int32_t norvi_type_num_children(type_t type);
type_t norvi_type_child(type_t type, int32_t i);
int32_t norvi_type_children(type_t type, type_vector_t* children);

/* ---- General and Boolean terms ------------------------------------------------------------ */

term_t norvi_true(void);
term_t norvi_false(void);
/* Element `index`, from 0, of a scalar or uninterpreted type. Different indices are distinct. */
term_t norvi_constant(type_t type, int32_t index);
/* An uninterpreted term is an unknown to solve for; a variable is for binding. */
term_t norvi_new_uninterpreted_term(type_t type);
term_t norvi_new_variable(type_t type);
/* Applying a lambda reduces it. */
term_t norvi_application(term_t f, uint32_t n, const term_t args[]);
term_t norvi_application1(term_t f, term_t a);
term_t norvi_application2(term_t f, term_t a, term_t b);
term_t norvi_application3(term_t f, term_t a, term_t b, term_t c);
term_t norvi_ite(term_t condition, term_t then_term, term_t else_term);
term_t norvi_eq(term_t a, term_t b);
term_t norvi_neq(term_t a, term_t b);
term_t norvi_not(term_t a);
/* With n = 0 these give their neutral element. */
term_t norvi_or(uint32_t n, const term_t args[]);
term_t norvi_and(uint32_t n, const term_t args[]);
term_t norvi_xor(uint32_t n, const term_t args[]);
term_t norvi_or2(term_t a, term_t b);
term_t norvi_and2(term_t a, term_t b);
term_t norvi_xor2(term_t a, term_t b);
term_t norvi_or3(term_t a, term_t b, term_t c);
term_t norvi_and3(term_t a, term_t b, term_t c);
term_t norvi_xor3(term_t a, term_t b, term_t c);
term_t norvi_iff(term_t a, term_t b);
term_t norvi_implies(term_t a, term_t b);
term_t norvi_tuple(uint32_t n, const term_t args[]);
term_t norvi_pair(term_t a, term_t b);
term_t norvi_triple(term_t a, term_t b, term_t c);
/* The components of a tuple are numbered from 1. */
term_t norvi_select(uint32_t index, term_t tuple);
term_t norvi_tuple_update(term_t tuple, uint32_t index, term_t value);
/* The function that maps `args` to `value` and agrees with f elsewhere. */
term_t norvi_update(term_t f, uint32_t n, const term_t args[], term_t value);
term_t norvi_update1(term_t f, term_t a, term_t value);
term_t norvi_update2(term_t f, term_t a, term_t b, term_t value);
term_t norvi_update3(term_t f, term_t a, term_t b, term_t c, term_t value);
term_t norvi_distinct(uint32_t n, const term_t args[]);
term_t norvi_forall(uint32_t n, const term_t variables[], term_t body);
term_t norvi_exists(uint32_t n, const term_t variables[], term_t body);
term_t norvi_lambda(uint32_t n, const term_t variables[], term_t body);

/* ---- Arithmetic terms --------------------------------------------------------------------- */

term_t norvi_zero(void);
term_t norvi_int32(int32_t value);
term_t norvi_int64(int64_t value);
term_t norvi_rational32(int32_t num, uint32_t den);
term_t norvi_rational64(int64_t num, uint64_t den);
term_t norvi_mpz(const mpz_t value);
term_t norvi_mpq(const mpq_t value);
/* [+-]digits[/digits] */
term_t norvi_parse_rational(const char* text);
/* [+-]digits[.digits][(e|E)[+-]digits], exactly. */
term_t norvi_parse_float(const char* text);
term_t norvi_add(term_t a, term_t b);
term_t norvi_sub(term_t a, term_t b);
term_t norvi_neg(term_t a);
/* Products are expanded; one whose expansion is out of reach fails with DEGREE_OVERFLOW. */
term_t norvi_mul(term_t a, term_t b);
term_t norvi_square(term_t a);
term_t norvi_power(term_t a, uint32_t exponent);
term_t norvi_sum(uint32_t n, const term_t args[]);
term_t norvi_product(uint32_t n, const term_t args[]);
/* As in SMT-LIB: the remainder is never negative, and each of the three operations with a zero
 * divisor is some unknown function of the dividend. */
term_t norvi_division(term_t a, term_t b);
term_t norvi_idiv(term_t a, term_t b);
term_t norvi_imod(term_t a, term_t b);
/* b is an integer multiple of the constant a. */
term_t norvi_divides_atom(term_t a, term_t b);
term_t norvi_is_int_atom(term_t a);
term_t norvi_abs(term_t a);
term_t norvi_floor(term_t a);
term_t norvi_ceil(term_t a);
/* The sum of coefficient i times terms[i]. */
term_t norvi_poly_int32(uint32_t n, const int32_t coefficients[], const term_t terms[]);
term_t norvi_poly_int64(uint32_t n, const int64_t coefficients[], const term_t terms[]);
term_t norvi_poly_rational32(uint32_t n, const int32_t num[], const uint32_t den[],
                             const term_t terms[]);
term_t norvi_poly_rational64(uint32_t n, const int64_t num[], const uint64_t den[],
                             const term_t terms[]);
term_t norvi_poly_mpz(uint32_t n, const mpz_t coefficients[], const term_t terms[]);
term_t norvi_poly_mpq(uint32_t n, const mpq_t coefficients[], const term_t terms[]);
term_t norvi_arith_eq_atom(term_t a, term_t b);
term_t norvi_arith_neq_atom(term_t a, term_t b);
term_t norvi_arith_geq_atom(term_t a, term_t b);
term_t norvi_arith_leq_atom(term_t a, term_t b);
term_t norvi_arith_gt_atom(term_t a, term_t b);
term_t norvi_arith_lt_atom(term_t a, term_t b);
term_t norvi_arith_eq0_atom(term_t a);
term_t norvi_arith_neq0_atom(term_t a);
term_t norvi_arith_geq0_atom(term_t a);
term_t norvi_arith_leq0_atom(term_t a);
term_t norvi_arith_gt0_atom(term_t a);
term_t norvi_arith_lt0_atom(term_t a);

/* ---- Bit-vector terms, with SMT-LIB's semantics ------------------------------------------- */

/* The value is taken modulo 2^width. */
term_t norvi_bvconst_uint32(uint32_t width, uint32_t value);
term_t norvi_bvconst_uint64(uint32_t width, uint64_t value);
term_t norvi_bvconst_int32(uint32_t width, int32_t value);
term_t norvi_bvconst_int64(uint32_t width, int64_t value);
term_t norvi_bvconst_mpz(uint32_t width, const mpz_t value);
term_t norvi_bvconst_zero(uint32_t width);
term_t norvi_bvconst_one(uint32_t width);
term_t norvi_bvconst_minus_one(uint32_t width);
term_t norvi_bvconst_from_array(uint32_t width, const int32_t bits[]);
/* Digits alone, the most significant first. */
term_t norvi_parse_bvbin(const char* digits);
term_t norvi_parse_bvhex(const char* digits);
term_t norvi_bvadd(term_t a, term_t b);
term_t norvi_bvsub(term_t a, term_t b);
term_t norvi_bvneg(term_t a);
term_t norvi_bvmul(term_t a, term_t b);
term_t norvi_bvsquare(term_t a);
term_t norvi_bvpower(term_t a, uint32_t exponent);
term_t norvi_bvdiv(term_t a, term_t b);
term_t norvi_bvrem(term_t a, term_t b);
term_t norvi_bvsdiv(term_t a, term_t b);
term_t norvi_bvsrem(term_t a, term_t b);
term_t norvi_bvsmod(term_t a, term_t b);
term_t norvi_bvnot(term_t a);
term_t norvi_bvnand(term_t a, term_t b);
term_t norvi_bvnor(term_t a, term_t b);
term_t norvi_bvxnor(term_t a, term_t b);
term_t norvi_bvshl(term_t a, term_t b);
term_t norvi_bvlshr(term_t a, term_t b);
term_t norvi_bvashr(term_t a, term_t b);
term_t norvi_bvand(uint32_t n, const term_t args[]);
term_t norvi_bvor(uint32_t n, const term_t args[]);
term_t norvi_bvxor(uint32_t n, const term_t args[]);
term_t norvi_bvand2(term_t a, term_t b);
term_t norvi_bvor2(term_t a, term_t b);
term_t norvi_bvxor2(term_t a, term_t b);
term_t norvi_bvand3(term_t a, term_t b, term_t c);
term_t norvi_bvor3(term_t a, term_t b, term_t c);
term_t norvi_bvxor3(term_t a, term_t b, term_t c);
term_t norvi_bvsum(uint32_t n, const term_t args[]);
term_t norvi_bvproduct(uint32_t n, const term_t args[]);
/* The digit is the bit shifted in. A shift is by at most the width; a rotation by any amount. */
term_t norvi_shift_left0(term_t a, uint32_t amount);
term_t norvi_shift_left1(term_t a, uint32_t amount);
term_t norvi_shift_right0(term_t a, uint32_t amount);
term_t norvi_shift_right1(term_t a, uint32_t amount);
term_t norvi_ashift_right(term_t a, uint32_t amount);
term_t norvi_rotate_left(term_t a, uint32_t amount);
term_t norvi_rotate_right(term_t a, uint32_t amount);
/* Bits `low` to `high`, both included. */
term_t norvi_bvextract(term_t a, uint32_t low, uint32_t high);
/* The first argument is the most significant. */
term_t norvi_bvconcat2(term_t high, term_t low);
term_t norvi_bvconcat(uint32_t n, const term_t args[]);
term_t norvi_bvrepeat(term_t a, uint32_t times);
term_t norvi_sign_extend(term_t a, uint32_t extra_bits);
term_t norvi_zero_extend(term_t a, uint32_t extra_bits);
/* One bit wide: all bits set, some bit set, a equal to b. */
term_t norvi_redand(term_t a);
term_t norvi_redor(term_t a);
term_t norvi_redcomp(term_t a, term_t b);
/* From Boolean terms to a bit-vector, and back. */
term_t norvi_bvarray(uint32_t width, const term_t bits[]);
term_t norvi_bitextract(term_t a, uint32_t i);
term_t norvi_bveq_atom(term_t a, term_t b);
term_t norvi_bvneq_atom(term_t a, term_t b);
term_t norvi_bvge_atom(term_t a, term_t b);
term_t norvi_bvgt_atom(term_t a, term_t b);
term_t norvi_bvle_atom(term_t a, term_t b);
term_t norvi_bvlt_atom(term_t a, term_t b);
term_t norvi_bvsge_atom(term_t a, term_t b);
term_t norvi_bvsgt_atom(term_t a, term_t b);
term_t norvi_bvsle_atom(term_t a, term_t b);
term_t norvi_bvslt_atom(term_t a, term_t b);

/* ---- Parsing, substitution and names ------------------------------------------------------ */

/* These read what the printers write. */
type_t norvi_parse_type(const char* text);
term_t norvi_parse_term(const char* text);
/* Replaces variables and uninterpreted terms, all at once, without capture. Where one is listed
 * twice, the last replacement holds. */
term_t norvi_subst_term(uint32_t n, const term_t from[], const term_t to[], term_t t);
int32_t norvi_subst_term_array(uint32_t n, const term_t from[], const term_t to[], uint32_t m,
                               term_t terms[]);

/* Giving a name again hides its earlier meaning until it is removed. A type or term prints under
 * the first name it was given, until that is cleared. */
int32_t norvi_set_type_name(type_t type, const char* name);
int32_t norvi_set_term_name(term_t t, const char* name);
void norvi_remove_type_name(const char* name);
void norvi_remove_term_name(const char* name);
type_t norvi_get_type_by_name(const char* name);
term_t norvi_get_term_by_name(const char* name);
int32_t norvi_clear_type_name(type_t type);
int32_t norvi_clear_term_name(term_t t);
const char* norvi_get_type_name(type_t type);
const char* norvi_get_term_name(term_t t);

/* ---- Taking terms apart ------------------------------------------------------------------- */

/*
 * Terms are kept in normal form, and rebuilding one from its parts gives the same handle.
 *
 * - A conjunction is a negated disjunction, `exists` a negated `forall`, `iff` an equality.
 * - Arithmetic is a sum of rational multiples of power products. The children of an
 *   ARITH_GE_ATOM are p and 0; those of an arithmetic equality, a sum and a constant.
 * - Bit-vector +, - and constant multiples are a BV_SUM. Bitwise operators, extraction,
 *   concatenation, extension, rotation and constant shifts give a BV_ARRAY of Boolean terms over
 *   BIT_TERMs.
 * - A `forall` loses an integer variable that an equation determines, and one with a
 *   quantifier-free body has the handle of any earlier copy with other bound variables.
 * - No ARITH_ROOT_ATOM is ever made.
 */
type_t norvi_type_of_term(term_t t);
int32_t norvi_term_is_bool(term_t t);
int32_t norvi_term_is_int(term_t t);
int32_t norvi_term_is_real(term_t t);
int32_t norvi_term_is_arithmetic(term_t t);
int32_t norvi_term_is_bitvector(term_t t);
int32_t norvi_term_is_tuple(term_t t);
int32_t norvi_term_is_function(term_t t);
int32_t norvi_term_is_scalar(term_t t);
uint32_t norvi_term_bitsize(term_t t);
/* No variable occurs free. */
int32_t norvi_term_is_ground(term_t t);
/* Exactly one of these six holds. */
int32_t norvi_term_is_atomic(term_t t);
int32_t norvi_term_is_composite(term_t t);
int32_t norvi_term_is_projection(term_t t);
int32_t norvi_term_is_sum(term_t t);
int32_t norvi_term_is_bvsum(term_t t);
int32_t norvi_term_is_product(term_t t);
term_constructor_t norvi_term_constructor(term_t t);
/* For a sum or a product, the number of its components. */
int32_t norvi_term_num_children(term_t t);
/* Of a composite term. A binder lists its variables and then its body; an application, the
 * function and its arguments; an update, the same and then the value. */
term_t norvi_term_child(term_t t, int32_t i);
int32_t norvi_term_children(term_t t, term_vector_t* children);
int32_t norvi_proj_index(term_t t);
term_t norvi_proj_arg(term_t t);
int32_t norvi_bool_const_value(term_t t, int32_t* value);
int32_t norvi_bv_const_value(term_t t, int32_t bits[]);
int32_t norvi_scalar_const_value(term_t t, int32_t* index);
int32_t norvi_rational_const_value(term_t t, mpq_t value);
/* A constant part that is not zero is component 0, with NULL_TERM for its term. */
int32_t norvi_sum_component(term_t t, int32_t i, mpq_t coefficient, term_t* term);
int32_t norvi_bvsum_component(term_t t, int32_t i, int32_t coefficient_bits[], term_t* term);
int32_t norvi_product_component(term_t t, int32_t i, term_t* term, uint32_t* exponent);

/* ---- Garbage collection ------------------------------------------------------------------- */

uint32_t norvi_num_terms(void);
uint32_t norvi_num_types(void);
int32_t norvi_incref_term(term_t t);
int32_t norvi_decref_term(term_t t);
int32_t norvi_incref_type(type_t type);
int32_t norvi_decref_type(type_t type);
uint32_t norvi_num_posref_terms(void);
uint32_t norvi_num_posref_types(void);
/* Reclaims what cannot be reached from the given roots, a positive reference count, a live model
 * or context or, if keep_named is not 0, a name. */
void norvi_garbage_collect(const term_t terms[], uint32_t num_terms, const type_t types[],
                           uint32_t num_types, int32_t keep_named);

/* ---- Contexts ----------------------------------------------------------------------------- */

/*
 * "solver-type"          "dpllt" (the default) checks under assumptions and gives unsat cores;
 *                        "mcsat" checks against a model and gives model interpolants
 * "model-interpolation"  "true" or "false"
 * "mode"                 "one-shot", "multi-checks", "push-pop" or "interactive"; only the
 *                        first differs: it refuses push, and any assertion after a check
 */
ctx_config_t* norvi_new_config(void);
void norvi_free_config(ctx_config_t* config);
int32_t norvi_set_config(ctx_config_t* config, const char* name, const char* value);
/* An SMT-LIB logic, "ALL" or "NONE". */
int32_t norvi_default_config_for_logic(ctx_config_t* config, const char* logic);

/* A context is a stack of ground, quantifier-free assertions. Configurations and parameter
 * records may be null wherever one is only read. */
context_t* norvi_new_context(const ctx_config_t* config);
void norvi_free_context(context_t* ctx);
smt_status_t norvi_context_status(context_t* ctx);
void norvi_reset_context(context_t* ctx);
int32_t norvi_push(context_t* ctx);
int32_t norvi_pop(context_t* ctx);
/* "verify-models": evaluate the assertions in every model found, and answer unknown if one fails.
 */
int32_t norvi_context_enable_option(context_t* ctx, const char* option);
int32_t norvi_context_disable_option(context_t* ctx, const char* option);
int32_t norvi_assert_formula(context_t* ctx, term_t formula);
int32_t norvi_assert_formulas(context_t* ctx, uint32_t n, const term_t formulas[]);
smt_status_t norvi_check_context(context_t* ctx, const param_t* params);
smt_status_t norvi_check_context_with_assumptions(context_t* ctx, const param_t* params, uint32_t n,
                                                  const term_t assumptions[]);
/* Holds each uninterpreted term of `support` at its value in `model`. */
smt_status_t norvi_check_context_with_model(context_t* ctx, const param_t* params, model_t* model,
                                            uint32_t n, const term_t support[]);
/* The same for the first m terms; the values of the others are only hints. */
smt_status_t norvi_check_context_with_model_and_hint(context_t* ctx, const param_t* params,
                                                     model_t* model, uint32_t n,
                                                     const term_t terms[], uint32_t m);
/* Advice to the search. STATUS_IDLE on success. */
smt_status_t norvi_mcsat_set_fixed_var_order(context_t* ctx, uint32_t n, const term_t order[]);
smt_status_t norvi_mcsat_set_initial_var_order(context_t* ctx, uint32_t n, const term_t order[]);
/* Checks A and B together. If they contradict each other, `interpolant` follows from A,
 * contradicts B and speaks only of what they share; if not, and build_model is not 0, `model` is a
 * new model of both. */
smt_status_t norvi_check_context_with_interpolation(interpolation_context_t* pair,
                                                    const param_t* params, int32_t build_model);
/* Excludes the truth values that the last model gave to the atoms of the assertions. */
int32_t norvi_assert_blocking_clause(context_t* ctx);
/* Ends the check under way of this context, or of either context of a check with interpolation:
 * from the call's first instruction until its answer is settled, a stop makes it return
 * STATUS_INTERRUPTED; one that comes after that, as the call hands back what it found, leaves the
 * answer as it is. A stop reaches no other check, not even the next one of the same context, and
 * outside such a call it has no effect.
 * It may be called at any time, from any thread or from a signal handler, on any pointer, live,
 * freed or null: it takes no lock, allocates and frees nothing, and reads nothing but a few atomic
 * words, never the context itself. A search in Z3 is interrupted from a thread of the library's
 * own, which blocks all signals, within a millisecond, and Z3 heeds it at its next step. Over
 * linear reals one such step, a run of the simplex, can take seconds, so there Z3 searches on
 * another thread of the library's own: the check returns within a millisecond of the stop, and
 * leaves the search to end alone, interrupted. The process waits for such searches as it exits.
 * Over integers or polynomials, or where eight searches already have Z3 contexts of their own, a
 * stop still waits for the step that Z3 is in. */
void norvi_stop_search(context_t* ctx);

param_t* norvi_new_param_record(void);
void norvi_default_params_for_context(const context_t* ctx, param_t* params);
/* "interpolation-rounds": how many projections a model interpolant may take where they need not be
 * finitely many, as over the integers, before it settles for bounds at the model's values. */
int32_t norvi_set_param(param_t* params, const char* name, const char* value);
void norvi_free_param_record(param_t* params);

/* After an unsatisfiable check: assumptions that suffice for the contradiction. */
int32_t norvi_get_unsat_core(context_t* ctx, term_vector_t* core);
/* After an unsatisfiable check against a model: a formula over the support that follows from the
 * assertions and is false in the model. */
term_t norvi_get_model_interpolant(context_t* ctx);

/* ---- Making models ------------------------------------------------------------------------ */

/* After a satisfiable check. The model outlives its context. */
model_t* norvi_get_model(context_t* ctx, int32_t keep_subst);
void norvi_free_model(model_t* model);
model_t* norvi_new_model(void);
/* Each value is a constant or a tuple of constants. */
model_t* norvi_model_from_map(uint32_t n, const term_t terms[], const term_t values[]);
/* These give a value to an uninterpreted term that has none yet. */
int32_t norvi_model_set_bool(model_t* model, term_t t, int32_t value);
int32_t norvi_model_set_int32(model_t* model, term_t t, int32_t value);
int32_t norvi_model_set_int64(model_t* model, term_t t, int64_t value);
int32_t norvi_model_set_rational32(model_t* model, term_t t, int32_t num, uint32_t den);
int32_t norvi_model_set_rational64(model_t* model, term_t t, int64_t num, uint64_t den);
int32_t norvi_model_set_mpz(model_t* model, term_t t, const mpz_t value);
int32_t norvi_model_set_mpq(model_t* model, term_t t, const mpq_t value);
int32_t norvi_model_set_algebraic_number(model_t* model, term_t t,
                                         const lp_algebraic_number_t* value);
int32_t norvi_model_set_bv_int32(model_t* model, term_t t, int32_t value);
int32_t norvi_model_set_bv_int64(model_t* model, term_t t, int64_t value);
int32_t norvi_model_set_bv_uint32(model_t* model, term_t t, uint32_t value);
int32_t norvi_model_set_bv_uint64(model_t* model, term_t t, uint64_t value);
int32_t norvi_model_set_bv_mpz(model_t* model, term_t t, const mpz_t value);
int32_t norvi_model_set_bv_from_array(model_t* model, term_t t, uint32_t width,
                                      const int32_t bits[]);
void norvi_model_collect_defined_terms(model_t* model, term_vector_t* terms);

/* ---- Checks without a context ------------------------------------------------------------- */

/* `logic`, `model` and `delegate` may be null. A delegate is a SAT solver, by name: "cadical". */
smt_status_t norvi_check_formula(term_t formula, const char* logic, model_t** model,
                                 const char* delegate);
smt_status_t norvi_check_formulas(const term_t formulas[], uint32_t n, const char* logic,
                                  model_t** model, const char* delegate);
int32_t norvi_has_delegate(const char* delegate);
/* Bit-blasts Boolean and bit-vector formulas. Returns 1 if it wrote the file, and 0 if the
 * formulas were decided on the way; `status` then holds the answer. */
int32_t norvi_export_formula_to_dimacs(term_t formula, const char* filename, int32_t simplify,
                                       smt_status_t* status);
int32_t norvi_export_formulas_to_dimacs(const term_t formulas[], uint32_t n, const char* filename,
                                        int32_t simplify, smt_status_t* status);

/* ---- Reading models ----------------------------------------------------------------------- */

/* Any ground, quantifier-free term has a value: what a model leaves open takes a fixed default. */
int32_t norvi_get_bool_value(model_t* model, term_t t, int32_t* value);
int32_t norvi_get_int32_value(model_t* model, term_t t, int32_t* value);
int32_t norvi_get_int64_value(model_t* model, term_t t, int64_t* value);
int32_t norvi_get_rational32_value(model_t* model, term_t t, int32_t* num, uint32_t* den);
int32_t norvi_get_rational64_value(model_t* model, term_t t, int64_t* num, uint64_t* den);
int32_t norvi_get_double_value(model_t* model, term_t t, double* value);
int32_t norvi_get_mpz_value(model_t* model, term_t t, mpz_t value);
int32_t norvi_get_mpq_value(model_t* model, term_t t, mpq_t value);
/* `value` is zero-filled or holds a number, which is replaced. */
int32_t norvi_get_algebraic_number_value(model_t* model, term_t t, lp_algebraic_number_t* value);
int32_t norvi_get_bv_value(model_t* model, term_t t, int32_t bits[]);
int32_t norvi_get_scalar_value(model_t* model, term_t t, int32_t* index);

void norvi_init_qval_vector(qval_vector_t* v);
void norvi_delete_qval_vector(qval_vector_t* v);
void norvi_reset_qval_vector(qval_vector_t* v);
int32_t norvi_get_value(model_t* model, term_t t, qval_t* node);
int32_t norvi_val_is_int32(model_t* model, const qval_t* node);
int32_t norvi_val_is_int64(model_t* model, const qval_t* node);
int32_t norvi_val_is_rational32(model_t* model, const qval_t* node);
int32_t norvi_val_is_rational64(model_t* model, const qval_t* node);
int32_t norvi_val_is_integer(model_t* model, const qval_t* node);
uint32_t norvi_val_bitsize(model_t* model, const qval_t* node);
uint32_t norvi_val_tuple_arity(model_t* model, const qval_t* node);
uint32_t norvi_val_mapping_arity(model_t* model, const qval_t* node);
uint32_t norvi_val_function_arity(model_t* model, const qval_t* node);
type_t norvi_val_function_type(model_t* model, const qval_t* node);
int32_t norvi_val_get_bool(model_t* model, const qval_t* node, int32_t* value);
int32_t norvi_val_get_int32(model_t* model, const qval_t* node, int32_t* value);
int32_t norvi_val_get_int64(model_t* model, const qval_t* node, int64_t* value);
int32_t norvi_val_get_rational32(model_t* model, const qval_t* node, int32_t* num, uint32_t* den);
int32_t norvi_val_get_rational64(model_t* model, const qval_t* node, int64_t* num, uint64_t* den);
int32_t norvi_val_get_double(model_t* model, const qval_t* node, double* value);
int32_t norvi_val_get_mpz(model_t* model, const qval_t* node, mpz_t value);
int32_t norvi_val_get_mpq(model_t* model, const qval_t* node, mpq_t value);
int32_t norvi_val_get_algebraic_number(model_t* model, const qval_t* node,
                                       lp_algebraic_number_t* value);
int32_t norvi_val_get_bv(model_t* model, const qval_t* node, int32_t bits[]);
int32_t norvi_val_get_scalar(model_t* model, const qval_t* node, int32_t* index, type_t* type);
int32_t norvi_val_expand_tuple(model_t* model, const qval_t* node, qval_t components[]);
/* A function is a default value and finitely many mappings from arguments to other values. */
int32_t norvi_val_expand_function(model_t* model, const qval_t* node, qval_t* default_value,
                                  qval_vector_t* mappings);
int32_t norvi_val_expand_mapping(model_t* model, const qval_t* node, qval_t args[], qval_t* value);

int32_t norvi_formula_true_in_model(model_t* model, term_t formula);
int32_t norvi_formulas_true_in_model(model_t* model, uint32_t n, const term_t formulas[]);
/* Irrational numbers and functions have no constant term: EVAL_CONVERSION_FAILED. */
term_t norvi_get_value_as_term(model_t* model, term_t t);
int32_t norvi_term_array_value(model_t* model, uint32_t n, const term_t terms[], term_t values[]);
/* Uninterpreted terms whose values in the model suffice to fix the value of the terms given. */
int32_t norvi_model_term_support(model_t* model, term_t t, term_vector_t* support);
int32_t norvi_model_term_array_support(model_t* model, uint32_t n, const term_t terms[],
                                       term_vector_t* support);

/* ---- Implicants and generalization -------------------------------------------------------- */

/* Literals that are true in the model and together imply the formulas. */
int32_t norvi_implicant_for_formula(model_t* model, term_t formula, term_vector_t* literals);
int32_t norvi_implicant_for_formulas(model_t* model, uint32_t n, const term_t formulas[],
                                     term_vector_t* literals);
/* Formulas without the eliminated uninterpreted terms that are true in the model and together imply
 * that some values of those terms satisfy the formulas given. */
int32_t norvi_generalize_model(model_t* model, term_t formula, uint32_t n,
                               const term_t eliminated[], norvi_gen_mode_t mode,
                               term_vector_t* result);
int32_t norvi_generalize_model_array(model_t* model, uint32_t n, const term_t formulas[],
                                     uint32_t m, const term_t eliminated[], norvi_gen_mode_t mode,
                                     term_vector_t* result);

/* ---- Printing ----------------------------------------------------------------------------- */

/* Text is laid out in a frame of `width` columns that starts `offset` columns from the margin, and
 * is cut short with "..." after `height` lines. A bit-vector constant prints as 0b and its digits.
 */
int32_t norvi_pp_type(FILE* stream, type_t type, uint32_t width, uint32_t height, uint32_t offset);
int32_t norvi_pp_term(FILE* stream, term_t t, uint32_t width, uint32_t height, uint32_t offset);
/* One term to a line, or as many as fit if `horizontal` is not 0. */
int32_t norvi_pp_term_array(FILE* stream, uint32_t n, const term_t terms[], uint32_t width,
                            uint32_t height, uint32_t offset, int32_t horizontal);
void norvi_print_model(FILE* stream, model_t* model);
int32_t norvi_pp_model(FILE* stream, model_t* model, uint32_t width, uint32_t height,
                       uint32_t offset);
int32_t norvi_print_term_values(FILE* stream, model_t* model, uint32_t n, const term_t terms[]);
int32_t norvi_pp_term_values(FILE* stream, model_t* model, uint32_t n, const term_t terms[],
                             uint32_t width, uint32_t height, uint32_t offset);
int32_t norvi_pp_type_fd(int fd, type_t type, uint32_t width, uint32_t height, uint32_t offset);
int32_t norvi_pp_term_fd(int fd, term_t t, uint32_t width, uint32_t height, uint32_t offset);
int32_t norvi_pp_term_array_fd(int fd, uint32_t n, const term_t terms[], uint32_t width,
                               uint32_t height, uint32_t offset, int32_t horizontal);
int32_t norvi_print_model_fd(int fd, model_t* model);
int32_t norvi_pp_model_fd(int fd, model_t* model, uint32_t width, uint32_t height, uint32_t offset);
int32_t norvi_print_term_values_fd(int fd, model_t* model, uint32_t n, const term_t terms[]);
int32_t norvi_pp_term_values_fd(int fd, model_t* model, uint32_t n, const term_t terms[],
                                uint32_t width, uint32_t height, uint32_t offset);
/* Without a final newline. */
char* norvi_type_to_string(type_t type, uint32_t width, uint32_t height, uint32_t offset);
char* norvi_term_to_string(term_t t, uint32_t width, uint32_t height, uint32_t offset);
char* norvi_model_to_string(model_t* model, uint32_t width, uint32_t height, uint32_t offset);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif

#endif
