#include "fixture.hpp"

namespace Norvi2::High {
namespace {

SUITE_UNDER_EVERY_POLICY(Globals);

// A hook lasts as long as its instance, so each test makes an instance of its own.

TYPED_TEST(Globals, HooksRunOldestFirstAndOnlyForTheirInstance) {
  using Ours = Make<TypeParam, struct Watched>;
  using Theirs = Make<TypeParam, struct Unwatched>;
  const auto log = std::make_shared<std::string>();
  for (char name : {'a', 'b'})
    Ours::Global::register_cleanup([=](cleanup_event event) { *log += {name, "IRG"[int(event)]}; });

  Theirs::Global::init();
  Theirs::Global::reset();
  Theirs::GC::garbage_collect({}, {}, false);
  Ours::Global::exit();
  EXPECT_EQ(*log, "");

  Ours::Global::init();
  Ours::Global::reset();
  Ours::GC::garbage_collect({}, {}, false);
  Ours::Global::run_cleanup(cleanup_event::Reset);
  EXPECT_EQ(*log, "aIbIaRbRaGbGaRbR");
}

using Hooks = Library;

TEST_F(Hooks, RunAfterTheLibraryCallAndMayRegisterOthers) {
  using Global = Make<NoErrorHandling, struct Growing>::Global;
  const auto late_runs = std::make_shared<int>(0);
  API::Term::new_uninterpreted(norvi_int_type(), "x");
  Global::register_cleanup([=](cleanup_event) {
    for (int i = 0; i < 100; ++i) Global::register_cleanup([=](cleanup_event) { ++*late_runs; });
    EXPECT_FALSE(API::Term::Names::is_name("x"));
  });
  Global::reset();
  EXPECT_EQ(*late_runs, 0);
  Global::reset();
  EXPECT_EQ(*late_runs, 100);
}

TYPED_TEST(Globals, TablesAreEmptiedUnlessTheySeeToACollectionThemselves) {
  using Global = typename Make<TypeParam, struct Caching>::Global;
  const auto plain = Global::template hTypes_create<int>(4);
  const auto pruned = Global::template hTerms_create<int>(4, [](auto& table) { table.remove(1); });
  const auto lengths_after = [&](cleanup_event event) {
    for (const auto& table : {plain, pruned})
      for (int32_t handle : {1, 2, 3}) table->replace(handle, 0);
    Global::run_cleanup(event);
    return std::pair<int, int>(plain->length(), pruned->length());
  };
  EXPECT_EQ(lengths_after(cleanup_event::GC), std::pair(0, 2));
  EXPECT_EQ(lengths_after(cleanup_event::Reset), std::pair(0, 0));
  EXPECT_EQ(lengths_after(cleanup_event::Init), std::pair(0, 0));
}

TYPED_TEST(Globals, CollectionSparesRootsCountsAndNames) {
  using GC = typename Make<TypeParam>::GC;
  const Int terms = GC::num_terms(), types = GC::num_types();
  const auto extra = [&] {
    return std::pair<int, int>(GC::num_terms() - terms, GC::num_types() - types);
  };
  const term_t root = integer(), counted = integer();
  const type_t root_type = norvi_bv_type(3), counted_type = norvi_bv_type(4);
  API::Term::new_uninterpreted(norvi_int_type(), "named");
  word(5);
  ok(GC::incref_term(counted));
  EXPECT_EQ(std::pair(GC::num_posref_terms(), GC::num_posref_types()), std::pair(Int(1), Int(0)));
  ok(GC::incref_type(counted_type));

  GC::garbage_collect({root}, {root_type}, true);
  EXPECT_EQ(extra(), std::pair(3, 2));
  ok(GC::decref_term(counted));
  ok(GC::decref_type(counted_type));
  GC::garbage_collect({root}, {}, false);
  EXPECT_EQ(extra(), std::pair(1, 0));
}

template <class Names>
void expect_name_table(int32_t named_a, int32_t unnamed) {
  EXPECT_EQ(ok(Names::to_name(named_a)), "a");
  EXPECT_FALSE(Names::has_name(unnamed));
  ok(Names::set(unnamed, "a"));
  EXPECT_EQ(ok(Names::of_name("a")), unnamed);
  Names::remove("a");
  EXPECT_EQ(ok(Names::of_name("a")), named_a);
  ok(Names::clear(named_a));
  EXPECT_FALSE(Names::has_name(named_a));
  EXPECT_FALSE(Names::is_name("b"));
}

TYPED_TEST(Globals, TypesAndTermsHaveSeparateNames) {
  using A = Make<TypeParam>;
  const type_t type = ok(A::Type::new_uninterpreted("a"));
  const term_t term = ok(A::Term::new_uninterpreted(type, "a"));
  expect_name_table<typename A::Type::Names>(type, norvi_bv_type(2));
  expect_name_table<typename A::Term::Names>(term, integer());
}

TYPED_TEST(Globals, DescribeTheLibrary) {
  using Global = typename Make<TypeParam>::Global;
  EXPECT_EQ(ok(Global::version) + ok(Global::build_arch) + ok(Global::build_mode) +
                ok(Global::build_date),
            std::string(norvi_version) + norvi_build_arch + norvi_build_mode + norvi_build_date);
  EXPECT_TRUE(ok(Global::has_mcsat()));
  EXPECT_FALSE(ok(Global::is_thread_safe()));
}

}  // namespace
}  // namespace Norvi2::High
