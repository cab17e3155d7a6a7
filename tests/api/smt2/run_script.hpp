// Runs a script from a file, as a user would, and collects all that it says.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "smt2/smt2.hpp"

namespace Norvi2::SMT2 {

using Checked = Ext::WithExceptionsErrorHandling;
using Unchecked = Ext::WithNoErrorHandling;

struct Transcript {
  std::string out;
  std::string err;
  // The message of a Norvi_SMT2_exception, or "other: " and the text of any other failure.
  std::string failure;
};

template <class Api = Unchecked>
Transcript run_script(const std::string& script, int verbosity = 0) {
  const std::string path = testing::TempDir() + "script" + std::to_string(getpid()) + ".smt2";
  std::ofstream(path, std::ios::binary) << script;
  std::ostringstream out, err;
  std::streambuf* const real_out = std::cout.rdbuf(out.rdbuf());
  std::streambuf* const real_err = std::cerr.rdbuf(err.rdbuf());
  std::string failure;
  try {
    Format::printf("@[<v>");
    Make<Api>::SMT2::process_file(path, verbosity);
  } catch (const Norvi_SMT2_exception& e) {
    failure = e.message;
  } catch (const std::exception& e) {
    failure = std::string("other: ") + e.what();
  }
  // A failure leaves the script's own box open.
  Format::printf("@]@]%!");
  std::cout.rdbuf(real_out);
  std::cerr.rdbuf(real_err);
  std::filesystem::remove(path);
  return {out.str(), err.str(), failure};
}

// The output, and after it the failure if there is one.
template <class Api = Unchecked>
std::string outcome(const std::string& script) {
  const Transcript transcript = run_script<Api>(script);
  return transcript.out + transcript.failure;
}

}  // namespace Norvi2::SMT2
