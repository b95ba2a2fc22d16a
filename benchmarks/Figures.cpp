/*
 * Times frames and turns benchmark results into plain lines of text. ReportRuns strips the
 * counters from the rows before the base class prints its table, and keeps them for Finalize to
 * write below it.
 */
#include "Figures.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace bench {
namespace {

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

double Timings::Measure(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    // GL calls may return before their work is done, so without this wait only the submission
    // would be timed.
    glFinish();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(seconds.count() * 1000);
    return seconds.count();
}

double Timings::Percentile(double percent) const {
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    // The index is rounded down: of four times, the median is at 0.5 * 3 = 1.5, so index 1.
    return sorted.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(sorted.size() - 1)));
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> rows = runs;
    for (Run& row : rows) {
        failed |= row.error_occurred;
        for (const auto& [name, counter] : row.counters) {
            figures += fmt::format("{}: {:g}\n", name, std::round(counter.value * 1000) / 1000);
        }
        row.counters.clear();
    }
    ConsoleReporter::ReportRuns(rows);
}

void FigureReporter::Finalize() {
    GetOutputStream() << '\n' << figures << "peak_rss_mb: " << PeakMegabytes() << '\n';
}

}  // namespace bench
