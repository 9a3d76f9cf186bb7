# shellcheck shell=bash disable=SC2034
# The Debian 12 packages the suite needs, in one place: ./run, ./check and
# .ci/run all install from these lists, and the README's "Needed" list names
# the same packages (tests/setup checks that it does).
#
#   source setup/debian-packages.sh
#   msr_install_missing build test     # installs what is missing of the groups
#   msr_offer_missing optional         # the same, but goes on without them

# Building the programs and msr-report: compiler, build tools, ncursesw for
# the terminal, CLI11, nlohmann-json and Boost.Math for msr-report.
msr_packages_build=(g++ cmake ninja-build pkg-config libncurses-dev
                    libcli11-dev nlohmann-json3-dev libboost-math-dev)

# Running the tests: GoogleTest, Google Benchmark, tmux for the end-to-end
# tests in a real terminal, dpkg-dev and file to make the Debian package with
# CPack.
msr_packages_test=(libgtest-dev libbenchmark-dev tmux dpkg-dev file)

# Tests that are skipped, saying so, where these are missing: lintian and
# the shell checker for the package and its launcher, the headless browser to
# render the HTML reports (and print them to PDF), pdftotext to read the
# PDFs, pandas and jsonschema to load and validate msr-report's CSV and JSON
# exports.
msr_packages_optional=(lintian shellcheck chromium-headless-shell poppler-utils python3-pandas python3-jsonschema)

# The libFuzzer targets of the readers, which .ci/run runs a few seconds each.
msr_packages_fuzz=(clang-14 libclang-rt-14-dev)

# msr_missing_packages GROUP...: prints the packages of the groups that are
# not installed, one a line.
msr_missing_packages() {
  local group package
  for group in "$@"; do
    local -n list="msr_packages_${group}"
    for package in "${list[@]}"; do
      if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        echo "$package"
      fi
    done
  done
}

# msr_install_missing GROUP...: installs the packages of the groups that are
# missing, non-interactively, naming each; as root with apt-get, otherwise
# through sudo. Without either it stops (returns 1) with the line to run.
msr_install_missing() {
  local missing
  mapfile -t missing < <(msr_missing_packages "$@")
  ((${#missing[@]} == 0)) && return 0

  local line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing Debian packages: ${missing[*]}" >&2
      echo "Install them as root, then start again:" >&2
      echo "  $line" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  local package
  for package in "${missing[@]}"; do echo "== installing $package"; done
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
     ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    echo "Installing the packages failed; the line to run as root is:" >&2
    echo "  $line" >&2
    return 1
  fi
}

# msr_offer_missing GROUP...: installs what is missing of the groups like
# msr_install_missing, but where that cannot be done says what is skipped and
# goes on.
msr_offer_missing() {
  msr_install_missing "$@" && return 0
  echo "== going on without: $(msr_missing_packages "$@" | tr '\n' ' ')(the tests that need them are skipped)" >&2
}
