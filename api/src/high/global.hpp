// The library's global state. Whatever invalidates handles is followed by an event, through which
// the caches keyed by handles learn of it. The tag gives each instance a chain of its own.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "high/glue.hpp"

namespace Norvi2::High {

enum class cleanup_event { Init, Reset, GC };

template <class EH, class Tag = void>
struct GlobalModule {
  using Hook = std::function<void(cleanup_event)>;
  template <class Value>
  using Table = Low::Types::Hsint<Value>;
  template <class Value>
  using AfterGC = std::function<void(Table<Value>&)>;

  static inline const auto version = Glue<EH>::toStringR(norvi_version);
  static inline const auto build_arch = Glue<EH>::toStringR(norvi_build_arch);
  static inline const auto build_mode = Glue<EH>::toStringR(norvi_build_mode);
  static inline const auto build_date = Glue<EH>::toStringR(norvi_build_date);
  static constexpr Test<EH, norvi_has_mcsat> has_mcsat{};
  static constexpr Test<EH, norvi_is_thread_safe> is_thread_safe{};

  static void init() {
    norvi_init();
    run_cleanup(cleanup_event::Init);
  }

  static constexpr auto exit = norvi_exit;

  static void reset() {
    norvi_reset();
    run_cleanup(cleanup_event::Reset);
  }

  static void register_cleanup(Hook hook) { hooks().push_back(std::move(hook)); }

  /// Oldest first. A hook that is registered meanwhile waits for the next event.
  static void run_cleanup(cleanup_event event) {
    for (size_t i = 0, n = hooks().size(); i < n; ++i) hooks()[i](event);
  }

  /// A table that every event empties, except that a collection hands it to `after_gc` if given.
  template <class Value>
  static std::shared_ptr<Table<Value>> hTypes_create(size_t size, AfterGC<Value> after_gc = {}) {
    const auto table = std::make_shared<Table<Value>>(Table<Value>::create(size));
    register_cleanup([table, after_gc](cleanup_event event) {
      if (after_gc && event == cleanup_event::GC) return after_gc(*table);
      table->reset();
    });
    return table;
  }

  template <class Value>
  static std::shared_ptr<Table<Value>> hTerms_create(size_t size, AfterGC<Value> after_gc = {}) {
    return hTypes_create<Value>(size, std::move(after_gc));
  }

  static constexpr auto set_out_of_mem_callback = Funptr::norvi_set_out_of_mem_callback;

 private:
  static std::deque<Hook>& hooks() {
    static std::deque<Hook> chain;
    return chain;
  }
};

}  // namespace Norvi2::High
