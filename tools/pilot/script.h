#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravelin::pilot {

// One command of a script, split into words. A word in double quotes may hold spaces; \" and \\ stand for themselves.
class Line {
public:
    Line(int number, std::string text);

    // Why the line cannot be read, such as a quote that is not closed; empty when it can.
    const std::string& Fault() const { return fault_; }

    int LineNumber() const { return number_; }
    const std::string& Text() const { return text_; }

    int WordCount() const { return static_cast<int>(words_.size()); }
    // Throws a Failure naming what was expected when the word is missing.
    const std::string& Word(int index, std::string_view what) const;
    bool HasWord(int index) const { return index < WordCount(); }
    bool WasQuoted(int index) const { return words_.at(index).quoted; }
    // The line as written from that word on, for arguments such as JSON that have their own quotes. Empty when there
    // is no such word.
    std::string_view From(int index) const;

    double Number(int index, std::string_view what) const;

private:
    struct Token {
        std::string text;
        std::size_t begin = 0;  // Where it starts in the line.
        bool quoted = false;
    };

    int number_;
    std::string text_;
    std::string fault_;
    std::vector<Token> words_;
};

// Blank lines and lines that begin with # are left out.
std::vector<Line> ParseScript(std::string_view text);

}  // namespace dravelin::pilot

namespace dravelin::pilot {

// The arguments of a command: the words of its line after the command's own.
class Args {
public:
    Args(const Line& line, int first) : line_(line), first_(first) {}

    int Count() const { return line_.WordCount() - first_; }
    bool Has(int index) const { return line_.HasWord(first_ + index); }
    const std::string& Word(int index, std::string_view what) const { return line_.Word(first_ + index, what); }
    bool WasQuoted(int index) const { return line_.WasQuoted(first_ + index); }
    double Number(int index, std::string_view what) const { return line_.Number(first_ + index, what); }
    std::string_view From(int index) const { return line_.From(first_ + index); }

private:
    const Line& line_;
    int first_;
};

}  // namespace dravelin::pilot
