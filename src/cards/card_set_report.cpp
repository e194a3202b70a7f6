#include "cards/card_set_report.h"


namespace numorika {
namespace {

bool isBlankOrLineBreak(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string trimmed(std::string text)
{
    const std::string fullWidthBlank = "　";
    for (bool changed = true; changed;) {
        changed = false;
        if (!text.empty() && isBlankOrLineBreak(text.front())) {
            text.erase(0, 1);
            changed = true;
        }
        if (!text.empty() && isBlankOrLineBreak(text.back())) {
            text.pop_back();
            changed = true;
        }
        if (text.starts_with(fullWidthBlank)) {
            text.erase(0, fullWidthBlank.size());
            changed = true;
        }
        if (text.ends_with(fullWidthBlank)) {
            text.erase(text.size() - fullWidthBlank.size());
            changed = true;
        }
    }
    return text;
}

std::string position(int index)
{
    return std::to_string(index + 1) + "ばんめ";
}

// Whether anything but blanks and line breaks follows the title's delimiter.
bool hasTextAfterTitle(const CardSetFile& cards, const std::filesystem::path& path)
{
    TextFileReader reader(path, cards.encoding);
    int delimitersLeft = cards.titleIndex + 1;
    char32_t c;
    std::string rest;
    while (reader.read(c) == TextFileReader::Status::Character) {
        if (delimitersLeft > 0)
            delimitersLeft -= isDelimiter(c) ? 1 : 0;
        else
            appendUtf8(rest, c);
    }
    return !trimmed(rest).empty();
}

void warnAboutItem(const CardSetFile& cards, int i, std::vector<std::string>& warnings)
{
    const std::string& item = cards.items[i];
    if (i > 0 && (item.starts_with('\r') || item.starts_with('\n')))
        warnings.push_back(position(i) + "の「" + withInvisiblesShown(item) +
                           "」は、かいぎょうから はじまります。「、」のあとの かいぎょうも カードの もじに なります。");
    const bool recognised = i == cards.titleIndex - 1;
    if (recognised)
        return;
    if (isEndMarker(item) && i % 2 == 1)
        warnings.push_back(position(i) + "の「end」は ペアの 2まいめに あるので、おわりの しるしに なりません。");
    else if (!isEndMarker(item) && isEndMarker(trimmed(item)))
        warnings.push_back(position(i) + "の「" + withInvisiblesShown(item) +
                           "」は、くうはくや かいぎょうが ついているので、おわりの しるしに なりません。");
}

}  // namespace

std::string withInvisiblesShown(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case '\r': shown += "␍"; break;
        case '\n': shown += "␊"; break;
        case '\t': shown += "⇥"; break;
        case ' ': shown += "␣"; break;
        default:
            if (text.compare(i, 3, "　") == 0) {
                shown += "□";
                i += 2;
            } else {
                shown += text[i];
            }
        }
    }
    return shown;
}

std::vector<std::string> cardSetWarnings(const CardSetFile& cards, const std::filesystem::path& path)
{
    std::vector<std::string> warnings;
    for (int i = 0; i < cards.itemsRead; ++i)
        warnAboutItem(cards, i, warnings);
    if (!cards.title)
        warnings.push_back("おわりの しるし「end」が ないので、どの まいすうでも あそべません。");
    else if (hasTextAfterTitle(cards, path))
        warnings.push_back("だいめいの あとの もじは よまれません。");
    return warnings;
}

}  // namespace numorika
