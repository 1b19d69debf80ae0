// Runs a program's benchmarks, then prints each goal with the figure and its reference from the same run.
#include <raylib.h>

#include <cstdio>
#include <map>
#include <vector>

#include "goals.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using zrvstock::format;

// The list is built on the first call, because goals are added by initialisers of constants in
// other source files, which run before main and in no fixed order between files.
std::vector<Goal>& goals() {
    static std::vector<Goal> list;
    return list;
}

class GoalReporter : public benchmark::ConsoleReporter {
public:
    GoalReporter() : ConsoleReporter{OO_None} {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const benchmark::BenchmarkName& name = run.run_name;
            // Aggregates such as a mean over repetitions are passed over. A run without iterations
            // would make millisecondsOf divide by zero, so its goal is reported as not run.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            // The key is the function with its arguments, such as "loadDisc/1000". A fixed
            // iteration count is kept in another field of the name, so a goal leaves it out. A
            // later run of the same key replaces the earlier one.
            runs_[name.args.empty() ? name.function_name : name.function_name + "/" + name.args] = run;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printGoals() const {
        for (const Goal& goal : goals()) {
            // A filter on the command line can leave out either of the two. The check also keeps
            // the at() lookups on runs_ below from throwing.
            if (!runs_.contains(goal.benchmark) || (!goal.reference.empty() && !runs_.contains(goal.reference))) {
                std::printf("goal  not run  %s\n", goal.benchmark.c_str());
                continue;
            }
            const auto [figure, text] = measure(goal);
            // A figure equal to the limit still meets the goal.
            std::printf("goal  %s  %s: %s (at most %g)\n", figure <= goal.limit ? "met    " : "MISSED ",
                        goal.benchmark.c_str(), text.c_str(), goal.limit);
        }
    }

private:
    // The thread's processor time, which other programs hardly disturb, unless the benchmark asks for the clock's.
    double millisecondsOf(const std::string& name) const {
        const Run& run = runs_.at(name);
        const double seconds = run.run_name.time_type.empty() ? run.cpu_accumulated_time : run.real_accumulated_time;
        // The accumulated times are seconds over the whole run: 0.6 s in 30 iterations gives 20
        // ms.
        return 1000 * seconds / static_cast<double>(run.iterations);
    }

    std::string slowestFrameOf(const std::string& name) const {
        const benchmark::UserCounters& counters = runs_.at(name).counters;
        const auto slowest = counters.find("slowestMs");
        return slowest == counters.end() ? "" : format(" on average, %.1f ms the slowest", slowest->second.value);
    }

    // The empty fields of a goal choose the kind of figure: a named counter's value, else
    // milliseconds, else the ratio to the reference. The figure is in the unit of the goal's
    // limit. With 3 ms against 2 ms the ratio is 1.5, which a limit of 1.5 lets through. A named
    // counter has to be one that the benchmark sets, since at() throws for a missing one.
    std::pair<double, std::string> measure(const Goal& goal) const {
        if (!goal.counter.empty()) {
            const double value = runs_.at(goal.benchmark).counters.at(goal.counter);
            return {value, format("%s %.2f", goal.counter, value)};
        }
        const double time = millisecondsOf(goal.benchmark);
        if (goal.reference.empty()) return {time, format("%.3f ms%s", time, slowestFrameOf(goal.benchmark))};
        const double reference = millisecondsOf(goal.reference);
        return {time / reference,
                format("%.3f ms, %s %.3f ms, ratio %.2f", time, goal.reference, reference, time / reference)};
    }

    std::map<std::string, Run> runs_;
};

}  // namespace

// Returns a copy of the stored goal, so that a constant at namespace scope can add it before main
// runs.
Goal atMostTimes(std::string benchmark, double factor, std::string reference) {
    return goals().emplace_back(Goal{std::move(benchmark), std::move(reference), "", factor});
}

Goal atMostMilliseconds(std::string benchmark, double milliseconds) {
    return goals().emplace_back(Goal{std::move(benchmark), "", "", milliseconds});
}

Goal counterAtMost(std::string benchmark, std::string counter, double limit) {
    return goals().emplace_back(Goal{std::move(benchmark), "", std::move(counter), limit});
}

// Adds two separate goals, so a run can meet the average and miss the slowest frame. The counter's
// name has to match the one that timeFrames reports.
bool frameAtMost(const std::string& benchmark, double averageMilliseconds, double slowestMilliseconds) {
    atMostMilliseconds(benchmark, averageMilliseconds);
    counterAtMost(benchmark, "slowestMs", slowestMilliseconds);
    return true;
}

}  // namespace zrvtest

int main(int argc, char** argv) {
    SetTraceLogLevel(LOG_WARNING);
    benchmark::Initialize(&argc, argv);
    zrvtest::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Only now has each run been reported, so a goal finds its reference whichever of the two ran
    // first.
    reporter.printGoals();
}
