# The two commands a newcomer needs: make run, make test.
DRIVE_C := $(CURDIR)/build/drive_c

.PHONY: run test build build-test bench fuzz clean

run: build
	@./tools/prepare_drive.sh "$(DRIVE_C)" build/run
	QUINTOB2_DRIVE_C="$(DRIVE_C)" ./build/run/bin/quintob2

build:
	@cmake --preset run >/dev/null
	@cmake --build --preset run

build-test:
	@cmake --preset test >/dev/null
	@cmake --build --preset test

test: build-test
	ctest --preset test

bench:
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench

fuzz:
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

clean:
	rm -rf build
