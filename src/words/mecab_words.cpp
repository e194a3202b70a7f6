/*
 * Runs MeCab for the word finder. A UTF-16 line is encoded to UTF-8 with a map from each byte back
 * to UTF-16, then parsed under a mutex. Each real node becomes a Word: its offsets are mapped back
 * to UTF-16, its lean flags come from its part-of-speech fields, and its katakana reading is
 * turned into hiragana.
 */
#include "words/mecab_words.h"

#include "services/unicode_text.h"

#include <mecab.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace numorika {
namespace {

// A line as UTF-8 for the analyser, with the UTF-16 offset of each byte.
struct Utf8Line {
    std::string bytes;
    std::vector<std::size_t> utf16At;  // one more than bytes: the end too

    explicit Utf8Line(std::u16string_view line)
    {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const std::size_t start = i;
            // Every byte of a character maps to the UTF-16 offset where that character starts; for
            // example あ at offset 0 takes three UTF-8 bytes, giving 0, 0, 0.
            append(decodeUtf16At(line, i), start);
        }
        // The extra end entry lets a word that ends the line find its end at index bytes.size().
        utf16At.push_back(line.size());
    }

    void append(char32_t c, std::size_t offset)
    {
        const std::size_t before = bytes.size();
        appendUtf8(bytes, c);
        utf16At.insert(utf16At.end(), bytes.size() - before, offset);
    }
};

// The fields of a word's feature: part of speech, its subclass, ... and at
// index 7 the reading in katakana.
std::vector<std::string> fieldsOf(const char* feature)
{
    std::vector<std::string> fields;
    std::istringstream in(feature);
    // The feature is split on commas only; an empty feature gives no fields, and wordOf then uses
    // empty strings.
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

std::u16string hiraganaOf(const std::string& katakana)
{
    std::u32string reading = decodedUtf8(katakana);
    std::ranges::transform(reading, reading.begin(), asHiragana);
    return utf16Of(reading);
}

bool isOneOf(const std::string& field, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (field == name)
            return true;
    return false;
}

Word wordOf(const MeCab::Node& node, const Utf8Line& line, std::size_t byteOffset)
{
    const std::vector<std::string> fields = fieldsOf(node.feature);
    const std::string partOfSpeech = fields.empty() ? std::string() : fields[0];
    const std::string subclass = fields.size() > 1 ? fields[1] : std::string();
    Word word;
    word.begin = line.utf16At[byteOffset];
    word.end = line.utf16At[byteOffset + node.length];
    word.leansOnPrevious = isOneOf(partOfSpeech, {"助詞", "助動詞"}) || isOneOf(subclass, {"接尾", "非自立"});
    word.leansOnNext = partOfSpeech == "接頭詞";
    // A "*" reading, or a feature of eight or fewer fields, leaves the reading empty.
    if (fields.size() > 7 && fields[7] != "*")
        word.reading = hiraganaOf(fields[7]);
    return word;
}

}  // namespace

std::unique_ptr<MecabWords> MecabWords::open(const std::string& dictionary)
{
    // No settings file: a user's own dictionary would change where lines break.
    std::array<std::string, 3> arguments = {"numorika", "--rcfile=/dev/null", "--dicdir=" + dictionary};
    // createTagger takes a mutable argv, so the strings stay in arguments and only their buffers
    // are passed; they outlive the call.
    std::array<char*, 3> argv = {arguments[0].data(), arguments[1].data(), arguments[2].data()};
    MeCab::Tagger* tagger = MeCab::createTagger(int(argv.size()), argv.data());
    if (!tagger)
        return nullptr;
    return std::unique_ptr<MecabWords>(new MecabWords(tagger));
}

MecabWords::MecabWords(MeCab::Tagger* tagger) : tagger_(tagger) {}

MecabWords::~MecabWords() = default;

std::vector<Word> MecabWords::words(std::u16string_view line) const
{
    const Utf8Line bytes(line);
    std::vector<Word> words;
    // The lock covers both the parse and the walk over its nodes, which belong to the tagger's
    // last analysis.
    const std::lock_guard lock(analysing_);
    for (const MeCab::Node* node = tagger_->parseToNode(bytes.bytes.data(), bytes.bytes.size()); node;
         node = node->next) {
        // Sentence start and end markers and empty nodes have no text of their own.
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE || node->length == 0)
            continue;
        // The node's surface points into bytes.bytes, so the pointer difference is its byte
        // offset.
        words.push_back(wordOf(*node, bytes, std::size_t(node->surface - bytes.bytes.data())));
    }
    return words;
}

}  // namespace numorika
