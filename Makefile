# The front door. CMake does the work; this installs what is missing and picks the directory.

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FILE ?= examples/lra.smt2
PACKAGES := g++ cmake ninja-build libgmp-dev libcadical-dev libz3-dev libflint-dev libgtest-dev
SOURCES = $(shell git ls-files '*.cpp' '*.hpp' '*.c' '*.h')

.PHONY: all configure run test bench format check-format clean

all: configure
	@cmake --build $(BUILD) -j $(JOBS)

configure:
	@scripts/install-packages $(PACKAGES)
	@cmake -S . -B $(BUILD) -G Ninja --log-level=WARNING $(CMAKE_FLAGS)

# make run FILE=problem.smt2
run: all
	@$(BUILD)/norvi-qe $(FILE)

test: configure
	@cmake --build $(BUILD) -j $(JOBS) --target all tests
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error

# Scripts that check again and again in one process, timed beside the z3 and cvc5 programs.
bench: all
	@scripts/install-packages z3 cvc5 python3
	@scripts/bench-incremental --program $(BUILD)/norvi-qe

format:
	@scripts/install-packages git clang-format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages git clang-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf $(BUILD)
