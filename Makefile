# Two commands: `make run` and `make test` (see README.md).
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: deps bench-deps release run build test bench clean

deps:
	@sh scripts/install-deps

bench-deps:
	@sh scripts/install-bench-deps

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

# Every benchmark, then the fastest R ways beside them; fails when a
# benchmark's bound was not met.
bench: build bench-deps
	@fallidos=""; \
	for b in $(RELEASE_DIR)/bench/bench_*; do \
		[ -x "$$b" ] || continue; \
		"$$b" || fallidos="$$fallidos $$(basename $$b)"; \
	done; \
	Rscript bench/peers/operaciones.R; \
	if [ -n "$$fallidos" ]; then echo "bounds not met:$$fallidos"; exit 1; fi

clean:
	rm -rf build
