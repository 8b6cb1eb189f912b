# A thin front to the presets in CMakePresets.json. Each target first installs the packages that it lacks.

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
SEEDS ?= 1 2 3 4
CODE = $(shell find $(wildcard src tests tools bench) -name '*.h' -o -name '*.cpp')

# $(call build,PRESET,TARGETS)
define build
@test -f build/$(1)/build.ninja || cmake --preset $(1)
cmake --build --preset $(1) --parallel $(JOBS) --target $(2)
endef

.DEFAULT_GOAL := help
.NOTPARALLEL:
.PHONY: run build test soak lint format screenshots bench assets paths economy pacing install clean help

run: build ## Play the game; options go in ARGS, as in ARGS="--size 720x1280"
	build/release/tuskhold $(ARGS)

build: packages-play ## Build the game as build/release/tuskhold
	$(call build,release,tuskhold)

test: packages-play packages-test ## Run the tests under AddressSanitizer and UBSan; ONLY='Audio*' picks some
	$(call build,sanitize,tuskhold_tests)
	GTEST_FILTER='$(or $(ONLY),*)' ctest --preset sanitize --parallel $(JOBS)

soak: packages-play packages-test ## Play a day of game time at random under the sanitizers; ARGS="--seed 7" replays one
	$(call build,sanitize,tuskhold_soak)
	build/sanitize/tuskhold_soak --jobs $(JOBS) $(ARGS)

lint: packages-play packages-lint ## Check the format and run clang-tidy
	@clang-format-19 --dry-run --Werror $(CODE)
	cmake --preset lint --log-level=WARNING
	@printf '%s\n' $(filter %.cpp,$(CODE)) | xargs -n 1 -P $(JOBS) clang-tidy-19 -p build/lint --quiet \
		--extra-arg=-fno-caret-diagnostics

format: packages-lint ## Format the code
	@clang-format-19 -i $(CODE)

screenshots: packages-play ## Write pictures of the game to build/screenshots; ARGS="start -l all -s tablet" picks some
	$(call build,release,tuskhold_screenshots)
	build/release/tuskhold_screenshots $(ARGS)

bench: packages-play ## Measure the full camp and write build/bench.json; ARGS="frames popups" picks parts
	$(call build,release,tuskhold_bench)
	build/release/tuskhold_bench $(ARGS)

assets: packages-art ## Make assets/ anew from art/; ARGS="fonts" picks subjects
	/usr/bin/python3 art/build.py $(ARGS)

paths: packages-play ## Work out the orcs' routes anew from the path nodes, and draw them in build/paths.svg
	$(call build,release,tuskhold_paths)
	build/release/tuskhold_paths assets build/paths.svg

economy: packages-art ## Write the economy's tables and the missions anew from their formulas
	/usr/bin/python3 tools/economy/tables.py
	/usr/bin/python3 tools/economy/missions.py

pacing: packages-play ## Let an automatic player check the economy's pace with each of SEEDS, and redraw its charts
	$(call build,release,tuskhold_pacing)
	@printf -- '--seed %s\n' '$(firstword $(SEEDS)) --charts docs' $(wordlist 2,$(words $(SEEDS)),$(SEEDS)) | \
		xargs -L 1 -P $(JOBS) build/release/tuskhold_pacing $(ARGS)

install: build ## Install the game below PREFIX (/usr/local)
	cmake --install build/release --prefix '$(PREFIX)'

clean: ## Remove all that was built
	rm -rf build

help: ## List these targets
	@sed -n 's/^\([a-z]*\):.*## /\1|/p' Makefile | while IFS='|' read -r name what; do \
		printf '  make %-12s %s\n' "$$name" "$$what"; done

packages-%:
	@tools/install-packages $*
