# The two commands of the README: `make run` plays the game headless, `make test` runs every test.
PRESET ?= default
CMAKE_FLAGS := $(if $(CI),-DBASEBALL_WERROR=ON,)
ARGS ?=

.PHONY: deps configure build run test test-asan bench clean

deps:
	@tools/install-deps

configure: deps
	@cmake --preset $(PRESET) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@build/$(PRESET)/baseball $(ARGS)

test: build
	@ctest --preset $(PRESET)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

bench: build
	@build/$(PRESET)/bench/bench

clean:
	rm -rf build
