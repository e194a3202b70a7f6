#include "cards/card_set_draft.h"

#include "cards/card_set_repair.h"
#include "services/file_replacement.h"

#include <algorithm>
#include <cerrno>

namespace numorika {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string cardSetText(const PairedSet& set)
{
    // Every character up to the next delimiter belongs to an item, so a line
    // break between two pairs would begin the next card: the whole set goes
    // on one line. After the title's delimiter a line break is safe, as the
    // game reads no further.
    std::string text;
    for (const CardPair& pair : set.pairs)
        text += pair.first + "、" + pair.second + "、";
    return text + "end、" + set.title + "、\n";
}

SaveOutcome::Failure failure(std::error_code error)
{
    using Failure = SaveOutcome::Failure;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system)
        return Failure::NotWritable;
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large || error.value() == EDQUOT)
        return Failure::DiskFull;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return Failure::NoSuchFolder;
    return Failure::Other;
}

}  // namespace

std::vector<SetProblem> problemsStoppingSave(const PairedSet& set)
{
    std::vector<SetProblem> problems = checkCardSet(set);
    std::erase_if(problems, [](const SetProblem& problem) { return !problem.stopsSaving(); });
    return problems;
}

std::optional<std::string> cardSetFileBytes(const PairedSet& set, TextEncoding encoding)
{
    const std::string text = cardSetText(set);
    if (encoding == TextEncoding::Utf8)
        return std::string(kUtf8ByteOrderMark) + text;
    // The reader never takes these bytes for UTF-8: those of "end、" are no
    // UTF-8.
    if (!cp932Holds(text))
        return std::nullopt;
    return encodeCp932(text);
}

TextEncoding savingEncoding(const PairedSet& set)
{
    return cp932Holds(cardSetText(set)) ? TextEncoding::Cp932 : TextEncoding::Utf8;
}

CardSetDraft::CardSetDraft(PairedSet set, std::filesystem::path path, bool asInFile)
    : set_(std::move(set)), path_(std::move(path))
{
    if (asInFile)
        saved_ = set_;
}

void CardSetDraft::setTitle(std::string title)
{
    set_.title = std::move(title);
}

void CardSetDraft::setCard(int pair, int side, std::string text)
{
    CardPair& cards = set_.pairs.at(pair);
    (side == 0 ? cards.first : cards.second) = std::move(text);
}

bool CardSetDraft::insertPair(int at)
{
    if (isFull())
        return false;
    putBackPair(at, {});
    return true;
}

void CardSetDraft::putBackPair(int at, CardPair pair)
{
    set_.pairs.insert(set_.pairs.begin() + at, std::move(pair));
}

void CardSetDraft::removePair(int pair)
{
    set_.pairs.erase(set_.pairs.begin() + pair);
}

void CardSetDraft::movePair(int from, int to)
{
    const auto pairs = set_.pairs.begin();
    if (from < to)
        std::rotate(pairs + from, pairs + from + 1, pairs + to + 1);
    else
        std::rotate(pairs + to, pairs + from, pairs + from + 1);
}

SaveOutcome CardSetDraft::save(const std::filesystem::path& path)
{
    const TextEncoding encoding = savingEncoding(set_);
    if (std::vector<SetProblem> stopping = problemsStoppingSave(set_); !stopping.empty())
        return {.result = SaveOutcome::Result::Refused, .encoding = encoding, .stoppingProblems = std::move(stopping)};
    std::error_code ignored;
    const bool fileWasThere = std::filesystem::exists(path, ignored);
    if (const std::error_code error = replaceFile(path, *cardSetFileBytes(set_, encoding)))
        return {.result = SaveOutcome::Result::Failed,
                .encoding = encoding,
                .failure = failure(error),
                .fileWasThere = fileWasThere};
    path_ = path;
    saved_ = set_;
    return {.result = SaveOutcome::Result::Saved, .encoding = encoding};
}

DraftOpening openDraft(const std::filesystem::path& path)
{
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored))
        return {CardSetDraft({}, path), true};
    CardSetReading reading = readCardSetFile(path);
    if (reading.cards && reading.cards->title)
        return {CardSetDraft(pairedSet(*reading.cards), path)};
    if (!reading.cards && reading.error == CardSetError::CannotOpen)
        return {std::nullopt, false, *reading.error};
    // The game reads no further than 32 items: a set of more pairs has its
    // end marker further on, and a refused file has words to mend.
    const TextEncoding readBy = reading.cards ? reading.cards->encoding : reading.found.encoding;
    const EveryItem file = readEveryItem(path, readBy);
    if (reading.cards && file.hasTitle)
        return {CardSetDraft(pairedSet(file), path)};
    if (reading.cards)
        return {CardSetDraft(pairedSet(file), path, false)};
    return {CardSetDraft(repairedSet(file), path, false), false, *reading.error, std::move(reading)};
}

}  // namespace numorika
