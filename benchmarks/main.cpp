/*
 * Runs the registered benchmarks through FigureReporter, and exits with 1 after an unknown
 * argument, a failed benchmark or an exception, so that scripts notice.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <exception>

#include "Figures.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        bench::FigureReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return reporter.Failed() ? 1 : 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
