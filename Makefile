# Two commands: `make run` and `make test` (see README.md).
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: deps release run build test bench clean

deps:
	@sh scripts/install-deps

release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

# Every target in release mode, the benchmarks included, so that none rots
# (.ci/run uses it).
build: release
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target benchmarks

# Only the program and what it links.
run: release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target celvane
	$(RELEASE_DIR)/src/celvane $(wildcard data/demo.kcx)

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCELVANE_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(RELEASE_DIR)/bench/bench_*; do [ -x "$$b" ] || continue; "$$b" || exit 1; done

clean:
	rm -rf build
