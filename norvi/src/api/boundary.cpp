/*
 * Keeps the one error report of the C interface and checks arrays of handles. guard calls
 * report_current_exception when a body throws, which overwrites the report. On success guard
 * leaves it alone, so an old failure stays readable until norvi_clear_error or the next failure.
 */
#include "api/boundary.hpp"

#include <algorithm>
#include <new>

namespace norvi {
namespace {

constexpr error_report_t report_of(const Failure& f) {
  return {f.code, f.line, f.column, f.term1, f.type1, f.term2, f.type2, f.badval};
}

error_report_t last_error = report_of({});
void (*out_of_memory_callback)() = nullptr;

template <class Handle>
std::vector<Handle> checked(uint32_t n, const int32_t handles[]) {
  std::vector<Handle> result;
  result.reserve(array_of(n, handles).size());
  for (int32_t handle : array_of(n, handles)) result.push_back(Handle::checked(handle));
  return result;
}

}  // namespace

void report_current_exception() noexcept {
  try {
    // Needs an exception in flight: without one, a bare throw ends the program.
    throw;
  } catch (const Failure& failure) {
    last_error = report_of(failure);
  } catch (const std::bad_alloc&) {
    last_error = report_of({.code = INTERNAL_EXCEPTION});
    // The report is set first, so the callback can read it. An exception from the callback would
    // end the program, as this function is noexcept.
    if (out_of_memory_callback) out_of_memory_callback();
  } catch (...) {
    last_error = report_of({.code = INTERNAL_EXCEPTION});
  }
}

Terms terms(uint32_t n, const term_t handles[]) { return checked<Term>(n, handles); }
std::vector<Type> types(uint32_t n, const type_t handles[]) { return checked<Type>(n, handles); }

}  // namespace norvi

using namespace norvi;

void norvi_set_out_of_mem_callback(void (*callback)()) { out_of_memory_callback = callback; }
error_code_t norvi_error_code() { return last_error.code; }
error_report_t* norvi_error_report() { return &last_error; }
void norvi_clear_error() { last_error = report_of({}); }
