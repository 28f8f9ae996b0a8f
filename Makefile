# The two commands of the README: `make run` plays the game headless, `make test` runs every test.
PRESET ?= default
CMAKE_FLAGS := $(if $(CI),-DBASEBALL_WERROR=ON,)
ARGS ?=
FUZZ_SECONDS ?= 300

.PHONY: deps configure build run play server test test-asan fuzz bench clean

deps:
	@tools/install-deps

configure: deps
	@cmake --preset $(PRESET) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build --preset $(PRESET)

# Builds only the game, not the tests. What the set-up and the build say goes to stderr, so that
# stdout is the game's (make run ARGS="--json" > match.json).
run:
	@$(MAKE) --no-print-directory configure >&2
	@cmake --build --preset $(PRESET) --target baseball >&2
	@build/$(PRESET)/baseball $(ARGS)

# The game in a window, against a local server in this process (PLAY_ARGS="--server localhost:7700"
# for make server's).
PLAY_ARGS ?=
play: configure
	@cmake --build --preset $(PRESET) --target baseball-play
	@build/$(PRESET)/baseball-play $(PLAY_ARGS)

# The local game server on localhost (ports 7700 and 7701), its certificate and accounts in
# build/server-data; Ctrl-C stops it.
SERVER_ARGS ?= --data-dir build/server-data
server: configure
	@cmake --build --preset $(PRESET) --target baseball-server
	@build/$(PRESET)/baseball-server $(SERVER_ARGS)

test: build
	@ctest --preset $(PRESET)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

# Each fuzz target for FUZZ_SECONDS (CI runs them briefly); tools/fuzz says what it checks.
fuzz:
	@tools/fuzz $(FUZZ_SECONDS)

bench: build
	@build/$(PRESET)/bench/bench

clean:
	rm -rf build
