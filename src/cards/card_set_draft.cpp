#include "cards/card_set_draft.h"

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

CardSetDraft::CardSetDraft(PairedSet set, std::filesystem::path path)
    : set_(std::move(set)), path_(std::move(path))
{
}

void CardSetDraft::setTitle(std::string title)
{
    set_.title = std::move(title);
    hasChanges_ = true;
}

void CardSetDraft::setCard(int pair, int side, std::string text)
{
    CardPair& cards = set_.pairs.at(pair);
    (side == 0 ? cards.first : cards.second) = std::move(text);
    hasChanges_ = true;
}

bool CardSetDraft::insertPair(int at)
{
    if (isFull())
        return false;
    set_.pairs.insert(set_.pairs.begin() + at, CardPair{});
    hasChanges_ = true;
    return true;
}

void CardSetDraft::removePair(int pair)
{
    set_.pairs.erase(set_.pairs.begin() + pair);
    hasChanges_ = true;
}

void CardSetDraft::movePair(int from, int to)
{
    const auto pairs = set_.pairs.begin();
    if (from < to)
        std::rotate(pairs + from, pairs + from + 1, pairs + to + 1);
    else
        std::rotate(pairs + to, pairs + from, pairs + from + 1);
    hasChanges_ = hasChanges_ || from != to;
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
    hasChanges_ = false;
    return {.result = SaveOutcome::Result::Saved, .encoding = encoding};
}

DraftOpening openDraft(const std::filesystem::path& path)
{
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored))
        return {CardSetDraft({}, path), true};
    const CardSetReading reading = readCardSetFile(path);
    if (!reading.cards)
        return {std::nullopt, false, *reading.error};
    return {CardSetDraft(pairedSet(*reading.cards), path)};
}

}  // namespace numorika
