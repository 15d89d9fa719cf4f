# The one sanitizer build (sourced), shared by the sanitizer run of the test
# suite and by the fuzz programs: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, every object also instrumented for libFuzzer's
# coverage, so the fuzz programs link against the very objects the suite has
# just tested and nothing is compiled twice. -O1 with line tables only, as
# the sanitizers' own documentation advises: reports keep their file and
# line. The common headers are precompiled; the ordinary build checks that
# each source includes what it uses.
sanitizer_build_dir="${BUILD_DIR:-build-sanitizers}"

configure_sanitizer_build() {
  CC=clang CXX=clang++ cmake -S . -B "$sanitizer_build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPENNARO_SANITIZE=ON -DPENNARO_WERROR=ON -DPENNARO_BENCH=OFF -DPENNARO_PCH=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
}
