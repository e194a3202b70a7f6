// What the card-set editor does on every key typed into a set: whether the
// title still fits the board's deal button. Run on Qt's offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen editor_benchmarks
#include "board_window/deal_button.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace numorika {
namespace {

// A title as it grows while typed, from one letter to longer than fits.
void titleFitsWhileTyped(benchmark::State& state)
{
    const std::string title = std::string("どうぶつと その なきごえと すんで いる ところ").substr(0, std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(titleFitsDealButton(title));
}
BENCHMARK(titleFitsWhileTyped)->Arg(3)->Arg(22)->Arg(65);

}  // namespace
}  // namespace numorika

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
