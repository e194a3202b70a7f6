// A turned card's text on its way to the screen and the screen reader: a
// turn draws the face, names it and tells the news of it, and each once took
// the text apart again. Now a face is taken apart once, and a turn only
// looks it up. The baseline is one taking apart of the same faces: a turn
// that costs less than the baseline takes none of them apart.
#include "cards/card_readings.h"
#include "text_layout/shown_text.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace numorika {
namespace {

const std::vector<std::string> kFaces = {
    "大《おお》きい犬《いぬ》", "｜小さい猫《ちいさいねこ》", "赤《あか》い花《はな》", "日曜日《にちようび》",
    "お茶《ちゃ》を飲《の》む",   "新幹線《しんかんせん》",     "𠮟《しか》る",             "空《そら》\nの雲《くも》",
};

void faceTakenApart(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& face : kFaces)
            benchmark::DoNotOptimize(readingsOf(face));
}
BENCHMARK(faceTakenApart);

void faceOfATurn(benchmark::State& state)
{
    std::vector<QString> faces;
    for (const std::string& face : kFaces)
        faces.push_back(QString::fromStdString(face));
    for (auto _ : state) {
        for (const QString& face : faces) {
            benchmark::DoNotOptimize(shownText(face));   // the face drawn
            benchmark::DoNotOptimize(textAsRead(face));  // the card's name
            benchmark::DoNotOptimize(textAsRead(face));  // the news of the turn
        }
    }
}
BENCHMARK(faceOfATurn);

}  // namespace
}  // namespace numorika

BENCHMARK_MAIN();
