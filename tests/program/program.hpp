// Runs the real program, in a directory of its own for each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

struct Outcome {
  // Above 128 if a signal ended the run.
  int status;
  std::string out;
  std::string err;
};

class Program : public testing::Test {
 protected:
  Program();
  ~Program() override;

  // Through the shell, after the commands of `setup`.
  Outcome run(const std::string& arguments, const std::string& setup = "") const;
  // Saves the script as a.smt2 first.
  Outcome solve(const std::string& script, const std::string& options = "") const;
  // The standard output of a run that must succeed.
  std::string answers(const std::string& script, const std::string& options = "") const;

  void write(const std::string& path, const std::string& content) const;
  std::string read(const std::string& path) const;

  std::filesystem::path directory_;
};

testing::AssertionResult contains(const std::string& text, const std::string& part);
// With status 2 and the line that reports an exception, of which `part` is a part.
testing::AssertionResult fails_with(const Outcome& outcome, const std::string& part);
