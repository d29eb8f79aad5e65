# The two commands a newcomer needs: make run, make test. Each first installs the Debian
# packages its build lacks (tools/install-packages holds the lists).
DRIVE_C := $(CURDIR)/build/drive_c
DISKETTE := $(CURDIR)/build/run/diskette

.PHONY: run test build build-test diskette deb bench fuzz clean

HISTORY := $(CURDIR)/dist/history/ziehungen-6aus49.csv
QUOTAS := $(CURDIR)/dist/history/quoten-6aus49.csv

# The first run installs the built diskette into drive C: with its installer (the key that
# ends the installer is the program's first key), imports the draws after 1995 and the days and
# Superzahlen of all from the project's draw record, then the Zusatzzahlen and prize quotas
# from its quota record; later runs start the program directly.
run: build
	@if [ ! -d "$(DRIVE_C)/quintob2" ]; then \
	  mkdir -p "$(DRIVE_C)" && QUINTOB2_DRIVE_C="$(DRIVE_C)" "$(DISKETTE)/installer" && \
	  QUINTOB2_DRIVE_C="$(DRIVE_C)" "$(DRIVE_C)/quintob2/quintob2-werkzeug" import "$(HISTORY)" && \
	  QUINTOB2_DRIVE_C="$(DRIVE_C)" "$(DRIVE_C)/quintob2/quintob2-werkzeug" import "$(QUOTAS)"; \
	fi
	QUINTOB2_DRIVE_C="$(DRIVE_C)" ./build/run/bin/quintob2

build:
	@tools/install-packages run
	@cmake --preset run >/dev/null
	@cmake --build --preset run

build-test:
	@tools/install-packages test
	@cmake --preset test >/dev/null
	@cmake --build --preset test

test: build-test
	ctest --preset test -j $(shell nproc)

# The diskette as an archive a player unpacks and installs from.
diskette: build
	cd build/run && cpack

# The Debian package from a Release build: build/deb/quintoballe_2.0_<arch>.deb.
deb:
	@tools/install-packages deb
	@cmake --preset deb >/dev/null
	@cmake --build --preset deb
	cd build/deb && cpack -G DEB

bench:
	@tools/install-packages ci
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench

fuzz:
	@tools/install-packages ci
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

clean:
	rm -rf build
