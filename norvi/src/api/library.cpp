// The library as a whole: what it is, starting afresh, and the life of terms and types.
#include <cstdlib>

#include "api/objects.hpp"
#include "terms/collection.hpp"

using namespace norvi;

const char* norvi_version = NORVI_VERSION;
const char* norvi_build_arch = NORVI_BUILD_ARCH;
const char* norvi_build_mode = NORVI_BUILD_MODE;
const char* norvi_build_date = NORVI_BUILD_DATE;
int32_t norvi_has_mcsat() { return 1; }
// Live objects sit in one global map that is used without a lock, so calls must not overlap.
int32_t norvi_is_thread_safe() { return 0; }

// Starting and ending are both a plain reset, so either can be repeated and the library used again
// after an exit.
void norvi_init() { norvi_reset(); }
void norvi_exit() { norvi_reset(); }

void norvi_reset() {
  norvi_clear_error();
  guard_call([] {
    // Objects go before the tables, as they hold terms that the tables define.
    discard_all_objects();
    reset_tables();
  });
}

// The string must come from malloc or its kin; null does nothing.
void norvi_free_string(char* s) { std::free(s); }

uint32_t norvi_num_terms() { return num_terms(); }
uint32_t norvi_num_types() { return num_types(); }
uint32_t norvi_num_posref_terms() { return num_referenced_terms(); }
uint32_t norvi_num_posref_types() { return num_referenced_types(); }

int32_t norvi_incref_term(term_t t) {
  return guard_call([&] { incref(term(t)); });
}
int32_t norvi_decref_term(term_t t) {
  return guard_call([&] { decref(term(t)); });
}
int32_t norvi_incref_type(type_t t) {
  return guard_call([&] { incref(type(t)); });
}
int32_t norvi_decref_type(type_t t) {
  return guard_call([&] { decref(type(t)); });
}

void norvi_garbage_collect(const term_t term_roots[], uint32_t n, const type_t type_roots[],
                           uint32_t m, int32_t keep_named) {
  guard_call([&] {
    Roots roots{terms(n, term_roots), types(m, type_roots)};
    // Live objects add the terms they hold to the roots. This has to precede the collection, or a
    // model could lose its values.
    prepare_objects_for_collection(roots);
    collect_garbage(std::move(roots), keep_named != 0);
  });
}
