// A fresh library for each test, and short ways to make and print things.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "ext/ext.hpp"

namespace ext_test {

using Norvi2::Ext::Terms;
using Ext = Norvi2::Ext::WithExceptionsErrorHandling;
using Unchecked = Norvi2::Ext::WithNoErrorHandling;
using LibraryError = Norvi2::Ext::ExceptionsErrorHandling::NorviException;
using BindingsError = Norvi2::Ext::ExceptionsErrorHandling::NorviBindingsException;
using Type = Ext::Type;
using Term = Ext::Term;
using Arith = Term::Arith;
using BV = Term::BV;
using Context = Ext::Context;
using SModel = Ext::SModel;

// The two wrappers keep separate logs and context tables, so both are initialised before a test
// body runs. The destructor runs after failed tests too, so the next test starts with a new
// library.
struct ExtTest : testing::Test {
  ExtTest() {
    Unchecked::Global::init();
    Ext::Global::init();
  }
  ~ExtTest() override { Ext::Global::exit(); }
};

inline term_t boolean(const char* name) { return Term::new_uninterpreted(Type::bool_(), name); }
inline term_t integer(const char* name) { return Term::new_uninterpreted(Type::int_(), name); }
inline term_t real(const char* name) { return Term::new_uninterpreted(Type::real(), name); }
inline term_t word(const char* name, int width) {
  return Term::new_uninterpreted(Type::bv(width), name);
}
inline term_t number(int value) { return Arith::int_(value); }

// What the printer prints, with each run of white space as one space.
template <class Printer, class Value>
std::string flat(const Printer& printer, const Value& value) {
  // Extraction with >> splits at any white space and drops it at both ends, so expected texts do
  // not depend on where the printer breaks lines. White space inside a quoted name is collapsed as
  // well.
  std::istringstream words(Format::asprintf("%a", printer, value));
  std::string text;
  for (std::string next; words >> next;) text += (text.empty() ? "" : " ") + next;
  return text;
}

inline std::string text(term_t term) { return flat(Term::pp, term); }
inline std::string text(const Format::Sexp& s) { return flat(Format::pp_sexp, s); }

// One command to a line.
inline std::string text(const Norvi2::Ext::Script& script) {
  // The last command also ends with a newline, and an empty script gives an empty string.
  std::string lines;
  for (const auto& command : script) lines += text(command) + "\n";
  return lines;
}

// Runs the call and returns the message of the expected kind of exception. Any other kind passes
// through and fails the test, and a call that succeeds yields a text that no expected message
// matches.
template <class Error = BindingsError, class Call>
std::string failure(const Call& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.message;
  }
  return "no failure";
}

}  // namespace ext_test
