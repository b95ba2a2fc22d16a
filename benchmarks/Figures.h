#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// The times, in milliseconds, of one kind of frame.
class Timings {
public:
    /// Times `frame` until GL has finished drawing it. Returns the seconds that it took.
    double Measure(const std::function<void()>& frame);

    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }

private:
    std::vector<double> milliseconds;
};

/// Prints the usual table, and after it each counter of each benchmark as a `name: value` line, and last
/// the most memory that the process has held.
class FigureReporter final : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    /// Whether a benchmark found its own result wrong.
    bool Failed() const { return failed; }

private:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    std::string figures;
    bool failed = false;
};

}  // namespace bench
