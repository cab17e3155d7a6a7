#include "api/objects.hpp"

#include <memory>
#include <unordered_map>

namespace norvi {
namespace {

// Never destroyed: tearing down engines would only delay the end of the process.
auto& objects = *new std::unordered_map<const void*, std::unique_ptr<Object>>;

}  // namespace

void adopt(Object* object) { objects.emplace(object, std::unique_ptr<Object>(object)); }
bool is_live(const void* object) { return objects.contains(object); }
void discard(const void* object) { objects.erase(object); }
void discard_all_objects() { objects.clear(); }

void prepare_objects_for_collection(Roots& roots) {
  for (const auto& [address, object] : objects) object->prepare_for_collection(roots);
}

}  // namespace norvi

void model_s::prepare_for_collection(norvi::Roots& roots) {
  model.add_roots(roots);
  for (const auto& [tag, value] : nodes) value.add_roots(roots);
}
