// The objects that callers hold by pointer. The library knows them all, so that it can refuse a
// dangling pointer, keep their terms through a collection, and free them at a reset.
#pragma once

#include <norvi.h>

#include <utility>
#include <vector>

#include "api/boundary.hpp"
#include "models/model.hpp"
#include "terms/collection.hpp"

namespace norvi {

/// The only base of each opaque record of the header.
struct Object {
  virtual ~Object() = default;
  /// Called before a collection: names the handles that must survive, and forgets all others.
  virtual void prepare_for_collection(Roots&) {}
};

void adopt(Object* object);
bool is_live(const void* object);
/// Harmless on a null pointer and on an object that is already gone.
void discard(const void* object);
void discard_all_objects();
void prepare_objects_for_collection(Roots& roots);

template <class T, class... Args>
T* new_object(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  adopt(object);
  return object;
}

/// Fails unless the pointer is to a live object.
template <class T>
T& live(T* object) {
  return deref(is_live(object) ? object : nullptr);
}

}  // namespace norvi

struct model_s final : norvi::Object {
  explicit model_s(norvi::Model values = {}) : model(std::move(values)) {}

  void prepare_for_collection(norvi::Roots& roots) override;

  norvi::Model model;
  /// The values that callers hold nodes for. A mapping is the tuple of its arguments and result.
  std::vector<std::pair<qval_tag_t, norvi::Value>> nodes;
};
