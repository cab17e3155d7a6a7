// The growable arrays in which results reach the caller.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>

#include "api/boundary.hpp"

namespace norvi {
namespace {

template <class Vector, class Elements, class Convert>
void assign(Vector& vector, const Elements& elements, Convert convert) {
  if (elements.size() > vector.capacity) {
    void* data = std::realloc(vector.data, elements.size() * sizeof(*vector.data));
    if (!data) throw std::bad_alloc();
    vector.data = static_cast<decltype(vector.data)>(data);
    vector.capacity = elements.size();
  }
  std::ranges::transform(elements, vector.data, convert);
  vector.size = elements.size();
}

void initialise(auto* vector) {
  if (vector) *vector = {};
}

void release(auto* vector) {
  if (vector) std::free(vector->data);
  initialise(vector);
}

void clear(auto* vector) {
  if (vector) vector->size = 0;
}

}  // namespace

void fill(term_vector_t* v, TermSpan terms) { assign(deref(v), terms, &Term::handle); }
void fill(type_vector_t* v, std::span<const Type> types) { assign(deref(v), types, &Type::handle); }
void fill(qval_vector_t* v, std::span<const qval_t> nodes) {
  assign(deref(v), nodes, std::identity());
}

}  // namespace norvi

using namespace norvi;

void norvi_init_term_vector(term_vector_t* v) { initialise(v); }
void norvi_init_type_vector(type_vector_t* v) { initialise(v); }
void norvi_init_qval_vector(qval_vector_t* v) { initialise(v); }
void norvi_delete_term_vector(term_vector_t* v) { release(v); }
void norvi_delete_type_vector(type_vector_t* v) { release(v); }
void norvi_delete_qval_vector(qval_vector_t* v) { release(v); }
void norvi_reset_term_vector(term_vector_t* v) { clear(v); }
void norvi_reset_type_vector(type_vector_t* v) { clear(v); }
void norvi_reset_qval_vector(qval_vector_t* v) { clear(v); }
