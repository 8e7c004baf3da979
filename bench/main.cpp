// The main of every benchmark: a widgets application on the offscreen
// platform, Google Benchmark's runs, then the ratios asked for with
// QUIZ_RATIO, from the median of the repetitions when there are several.

#include "support.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <unistd.h>
#include <vector>

namespace quizbench {

namespace {

struct Ratio {
    std::string label, over, under;
    double aim;
};

std::vector<Ratio>& ratios() {
    static std::vector<Ratio> all;
    return all;
}

// Remembers the real time per iteration of every benchmark, in seconds.
class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // The name without the repetitions and other run settings.
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            const double s =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    medians_[name] = s;
            } else if (!seconds.count(name)) {
                seconds[name] = s;
            }
        }
        for (const auto& [name, s] : medians_)
            seconds[name] = s;
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

bool addRatio(const std::string& label, const std::string& over, const std::string& under,
              double aim) {
    ratios().push_back({label, over, under, aim});
    return true;
}

} // namespace quizbench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    quizbench::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    for (const auto& r : quizbench::ratios()) {
        const auto over = recorder.seconds.find(r.over);
        const auto under = recorder.seconds.find(r.under);
        if (over == recorder.seconds.end() || under == recorder.seconds.end() || under->second <= 0)
            continue;
        std::printf("ratio  %-40s %8.2f  (aim: about %.1f)\n", r.label.c_str(),
                    over->second / under->second, r.aim);
    }
    return 0;
}
