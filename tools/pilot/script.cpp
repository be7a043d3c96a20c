/*
 * Splits a script into rows, and each row worth running into words. ParseScript builds the Lines;
 * a Line splits itself on construction and stores an unclosed quote as its fault instead of
 * throwing, so that CheckScript can report it. Word and Number throw a Failure, since they are
 * called while a command runs.
 */
#include "script.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "failure.h"

namespace dravelin::pilot {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

Line::Line(int number, std::string text) : number_(number), text_(std::move(text)) {
    std::size_t at = 0;
    while (true) {
        while (at < text_.size() && IsSpace(text_[at])) ++at;
        if (at == text_.size()) break;
        // For a quoted word this is the opening quote, so From returns the text with its quotes
        // intact.
        Token word{.begin = at};
        if (text_[at] == '"') {
            word.quoted = true;
            for (++at;; ++at) {
                if (at == text_.size()) {
                    fault_ = "a quote is not closed";
                    return;
                }
                if (text_[at] == '"') break;
                // The character after a backslash is taken as it is, so \" does not end the word
                // and \n gives a plain n.
                if (text_[at] == '\\' && at + 1 < text_.size()) ++at;
                word.text += text_[at];
            }
            // The closing quote ends the word even without a space after it: "a"b makes two words.
            ++at;
        } else {
            while (at < text_.size() && !IsSpace(text_[at])) word.text += text_[at++];
        }
        words_.push_back(std::move(word));
    }
}

const std::string& Line::Word(int index, std::string_view what) const {
    if (!HasWord(index)) throw Failure(fmt::format("{} is missing", what));
    return words_[index].text;
}

std::string_view Line::From(int index) const {
    if (!HasWord(index)) return {};
    return std::string_view(text_).substr(words_[index].begin);
}

double Line::Number(int index, std::string_view what) const {
    const std::string& word = Word(index, what);
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end must be reached, so "12x" is refused, as are "inf" and "nan", which from_chars
    // itself accepts.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw Failure(fmt::format("{} must be a number, not {}", what, word));
    }
    return value;
}

std::vector<Line> ParseScript(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(at, end - at);
        // Counted before blank rows and comments are skipped, so messages give the row's number in
        // the script.
        ++number;
        at = end + 1;
        const std::size_t first = row.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || row[first] == '#') continue;
        lines.emplace_back(number, std::string(row.substr(first)));
    }
    return lines;
}

}  // namespace dravelin::pilot
