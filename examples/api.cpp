// Finds the inverse of 3 among the bytes.
#include <iostream>

#include "high/high.hpp"

namespace High = Norvi2::High;
using API = High::Make<High::ExceptionsErrorHandling>;
using BV = API::Term::BV;

int main() {
  API::Global::init();
  const term_t x = API::Term::new_uninterpreted(API::Type::bv(8), "x");
  // Products wrap modulo 256, so the only solution is 171: 3 * 171 = 513 = 2 * 256 + 1.
  const term_t product = BV::bvmul(BV::bvconst_int(8, 3), x);

  context_t* context = API::Context::malloc();
  API::Context::assert_formula(context, BV::bveq(product, BV::bvconst_one(8)));
  // There is a model to read only after a satisfiable check.
  if (API::Context::check(context) == STATUS_SAT) {
    model_t* model = API::Context::get_model(context);
    std::cout << API::PP::term_string(API::Model::get_value_as_term(model, x)) << '\n';
  }
  API::Global::exit();
}
