// A fresh library in which terms are written in SMT-LIB.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "smt2/smt2.hpp"
#include "support/ext.hpp"
#include "support/utils.hpp"

namespace qe {

// Each test gets its own fixture and with it its own session, which is closed when the fixture is
// destroyed.
class WithTerms : public testing::Test {
 protected:
  using FrontEnd = Norvi2::SMT2::Make<Ext>;

  ~WithTerms() override { FrontEnd::Session::exit(session_); }

  // Creates one constant for each name, in order, and also enters it in the session's symbols,
  // without which the parser could not resolve the name.
  Terms declare(const std::string& names, type_t type) {
    Terms constants;
    for (const Format::Sexp& name : Norvi2::SMT2::read_text(names)) {
      constants.push_back(Ext::Term::new_uninterpreted(type, name.text()));
      FrontEnd::Variables::permanently_add(session_.symbols, name.text(), constants.back());
    }
    return constants;
  }

  Terms terms(const std::string& text) const {
    return FrontEnd::ParseTerm::terms(session_, Norvi2::SMT2::read_text(text));
  }
  // Expects at least one term: empty text makes `at` throw, and terms after the first are ignored.
  term_t term(const std::string& text) const { return terms(text).at(0); }

 private:
  FrontEnd::Session::t session_ = FrontEnd::Session::create();
};

}  // namespace qe
