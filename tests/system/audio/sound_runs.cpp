// Reads a recording (raw signed 16-bit mono samples at 16 kHz on standard
// input) and prints what was heard, one run a line: "<name> <seconds> <peak>".
//
//   sound_runs tones NAME=HZ...   which of the named tones sounds, 20 ms at a time
//   sound_runs bursts             stretches of sound between silences
//   sound_runs parts NAME=HZ...   every 20 ms: "<seconds> <rms> <NAME's rms>... <rest's rms>",
//                                 the named tones' share of the sound and what
//                                 is left when they are taken out
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kRate = 16000;
constexpr std::size_t kWindow = 320;  // 20 ms
constexpr double kSilence = 0.01;     // RMS below this is silence
constexpr double kGapSeconds = 0.3;   // bursts closer than this are one

struct Tone {
    std::string name;
    double hz;
};

struct Run {
    std::string name;
    std::size_t windows = 0;
    double peak = 0;
};

// Strength of one frequency in a window of samples.
double goertzel(const std::vector<double>& x, double hz)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / kRate);
    double s1 = 0, s2 = 0;
    for (double sample : x) {
        const double s0 = sample + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2)) / double(x.size());
}

std::string classify(const std::vector<double>& x, double rms, const std::vector<Tone>& tones)
{
    if (rms < kSilence)
        return "-";
    if (tones.empty())
        return "sound";
    std::string best = "?";
    double strongest = 0;
    for (const Tone& tone : tones) {
        const double strength = goertzel(x, tone.hz);
        if (strength > strongest) {
            strongest = strength;
            best = tone.name;
        }
    }
    // A tone must carry most of the window's energy to count.
    return strongest > 0.3 * rms ? best : "?";
}

void addWindow(std::vector<Run>& runs, const std::string& name, double peak)
{
    if (runs.empty() || runs.back().name != name)
        runs.push_back({name, 0, 0});
    ++runs.back().windows;
    runs.back().peak = std::max(runs.back().peak, peak);
}

// Silences shorter than the gap inside a burst belong to it.
std::vector<Run> mergeShortGaps(const std::vector<Run>& runs)
{
    const std::size_t gapWindows = std::size_t(kGapSeconds * kRate / kWindow);
    std::vector<Run> merged;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const bool shortInnerGap = runs[i].name == "-" && runs[i].windows < gapWindows && !merged.empty() &&
                                   i + 1 < runs.size();
        if (shortInnerGap || (!merged.empty() && merged.back().name == runs[i].name && runs[i].name != "-")) {
            merged.back().windows += runs[i].windows;
            merged.back().peak = std::max(merged.back().peak, runs[i].peak);
        } else {
            merged.push_back(runs[i]);
        }
    }
    return merged;
}

// The root mean square of a sine whose strength goertzel() gives.
double sineRms(double strength)
{
    return std::sqrt(2.0) * strength;
}

void printParts(std::size_t window, double rms, const std::vector<double>& x, const std::vector<Tone>& tones)
{
    std::printf("%.2f %.4f", double(window * kWindow) / kRate, rms);
    double rest = rms * rms;
    for (const Tone& tone : tones) {
        const double part = sineRms(goertzel(x, tone.hz));
        std::printf(" %.4f", part);
        rest -= part * part;
    }
    std::printf(" %.4f\n", std::sqrt(std::max(0.0, rest)));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    std::vector<Tone> tones;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto equals = arg.find('=');
        tones.push_back({arg.substr(0, equals), std::stod(arg.substr(equals + 1))});
    }
    if (mode != "bursts" && ((mode != "tones" && mode != "parts") || tones.empty())) {
        std::cerr << "usage: sound_runs tones|parts NAME=HZ... | sound_runs bursts\n";
        return 2;
    }

    std::vector<Run> runs;
    std::vector<std::int16_t> raw(kWindow);
    std::size_t window = 0;
    while (std::fread(raw.data(), sizeof raw[0], kWindow, stdin) == kWindow) {
        std::vector<double> x(kWindow);
        double energy = 0, peak = 0;
        for (std::size_t i = 0; i < kWindow; ++i) {
            x[i] = raw[i] / 32768.0;
            energy += x[i] * x[i];
            peak = std::max(peak, std::abs(x[i]));
        }
        const double rms = std::sqrt(energy / kWindow);
        if (mode == "parts")
            printParts(window++, rms, x, tones);
        else
            addWindow(runs, classify(x, rms, tones), peak);
    }
    if (mode == "bursts")
        runs = mergeShortGaps(runs);
    for (const Run& run : runs)
        if (run.name != "-" && run.windows >= 2)
            std::printf("%s %.2f %.3f\n", run.name.c_str(), double(run.windows * kWindow) / kRate, run.peak);
    return 0;
}
