// A turned card's text on its way to the screen and the screen reader: a
// turn draws the face, names it and tells the news of it, and each once took
// the text apart again. Now a face is taken apart once, and a turn only
// looks it up. The baseline takes the same faces apart at each of the
// three asks, from the window's text and back to it.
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

// The text as the window holds it, taken apart, and its pieces back.
std::vector<QString> takenApart(const QString& face)
{
    std::vector<QString> pieces;
    for (const TextWithReading& piece : readingsOf(face.toStdString()))
        pieces.push_back(QString::fromStdString(piece.reading.empty() ? piece.base : piece.reading));
    return pieces;
}

std::vector<QString> windowFaces()
{
    std::vector<QString> faces;
    for (const std::string& face : kFaces)
        faces.push_back(QString::fromStdString(face));
    return faces;
}

void faceTakenApartAtEachAsk(benchmark::State& state)
{
    const std::vector<QString> faces = windowFaces();
    for (auto _ : state)
        for (const QString& face : faces)
            for (int ask = 0; ask < 3; ++ask)
                benchmark::DoNotOptimize(takenApart(face));
}
BENCHMARK(faceTakenApartAtEachAsk);

void faceOfATurn(benchmark::State& state)
{
    const std::vector<QString> faces = windowFaces();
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
