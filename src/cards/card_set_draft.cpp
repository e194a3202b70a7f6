#include "cards/card_set_draft.h"

#include "services/file_replacement.h"

#include <algorithm>
#include <cerrno>

namespace numorika {
namespace {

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
    // The reader never takes code page 932 for UTF-8: the bytes of "end、"
    // are no UTF-8. The other encodings are known by their byte-order mark.
    if (encoding == TextEncoding::Cp932 && !cp932Holds(text))
        return std::nullopt;
    const std::optional<std::string> bytes = encodeText(text, encoding);
    if (!bytes)
        return std::nullopt;
    return std::string(byteOrderMark(encoding)) + *bytes;
}

TextEncoding savingEncoding(const PairedSet& set, std::optional<TextEncoding> fileEncoding)
{
    if (fileEncoding && *fileEncoding != TextEncoding::Cp932)
        return *fileEncoding;
    return cp932Holds(cardSetText(set)) ? TextEncoding::Cp932 : TextEncoding::Utf8;
}

CardSetDraft::CardSetDraft(PairedSet set, std::filesystem::path path, bool asInFile, DraftFile file)
    : set_(std::move(set)), path_(std::move(path)), file_(file)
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

// Whether path names the file the draft was read from or last saved to,
// however it is spelled.
bool CardSetDraft::isItsFile(const std::filesystem::path& path) const
{
    std::error_code error;
    return !path_.empty() && (path == path_ || std::filesystem::equivalent(path, path_, error));
}

SaveOutcome CardSetDraft::save(const std::filesystem::path& path)
{
    const TextEncoding encoding = savingEncoding(set_, file_.encoding);
    const bool kept = file_.encoding == encoding && encoding != TextEncoding::Cp932;
    if (file_.notReadWhole && isItsFile(path))
        return {.result = SaveOutcome::Result::NotWrittenOver, .encoding = encoding};
    if (std::vector<SetProblem> stopping = problemsStoppingSave(set_); !stopping.empty())
        return {.result = SaveOutcome::Result::Refused, .encoding = encoding, .stoppingProblems = std::move(stopping)};
    std::error_code ignored;
    const bool fileWasThere = std::filesystem::exists(path, ignored);
    // A file read or written by the draft holds what it held then.
    const bool holdsTheSet = file_.encoding && !hasChanges() && fileWasThere && isItsFile(path);
    if (holdsTheSet)
        return {.result = SaveOutcome::Result::Saved, .encoding = encoding, .keptFileEncoding = kept};
    if (const std::error_code error = replaceFile(path, *cardSetFileBytes(set_, encoding)))
        return {.result = SaveOutcome::Result::Failed,
                .encoding = encoding,
                .keptFileEncoding = kept,
                .failure = failure(error),
                .fileWasThere = fileWasThere};
    path_ = path;
    saved_ = set_;
    file_ = {.encoding = encoding, .notReadWhole = std::nullopt};
    return {.result = SaveOutcome::Result::Saved, .encoding = encoding, .keptFileEncoding = kept};
}

DraftOpening openDraft(const std::filesystem::path& path)
{
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored))
        return {CardSetDraft({}, path), true};
    CardSetReading reading = readCardSetFile(path);
    if (!reading.cards && reading.error == CardSetError::CannotOpen)
        return {std::nullopt, false, *reading.error};
    // The game reads no further than 32 items: a set of more pairs has its
    // end marker further on, and a refused file has words to mend.
    const TextEncoding readBy = reading.cards ? reading.cards->encoding : reading.found.encoding;
    const EveryItem file = readEveryItem(path, readBy);
    const DraftFile read{.encoding = readBy, .notReadWhole = file.notReadWhole};
    const PairedSet set = reading.cards ? pairedSet(file) : repairedSet(file);
    // What cannot be read whole is only looked at; a set with its end
    // marker is as its file holds it; a file of no words has none to mend.
    const bool asInFile = file.notReadWhole || file.hasTitle || set == PairedSet{};
    DraftOpening opening{CardSetDraft(set, path, asInFile, read)};
    if (!reading.cards && !file.notReadWhole) {
        opening.error = *reading.error;
        opening.refused = std::move(reading);
    }
    return opening;
}

}  // namespace numorika
