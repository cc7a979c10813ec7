// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellVariables.h"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace garbolin::linux_backend {

namespace {

// Reads shell assignments out of a text without running it. parseShellVariables drops the CRs of
// line ends and hands the text to Parser, which goes from command to command: it splits one into
// Words, resolves their quoting, and stores the assignments only when the whole command consists
// of them. A failure leaves its reason and position in the parser, and run() lists the line and
// resumes after the one that failed. Reading a file adds a message for each listed line.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// What ends a word outside quotes.
bool endsWord(char c) {
    return isBlank(c) || c == '\n' || c == ';' || c == '&' || c == '|' || c == '<' || c == '>' ||
           c == '(' || c == ')';
}

bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// An empty text is no name, so `=x` does not count as an assignment.
bool isName(std::string_view text) {
    if (text.empty() || !isNameStart(text.front())) {
        return false;
    }
    for (const char c : text) {
        if (!isNameStart(c) && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}

// One word with its quoting resolved. `equals` is an index into that finished text; `quoted`
// remembers what the text alone no longer shows.
struct Word {
    std::string text;
    // Where an assignment's '=' is: the first character, unquoted, after a
    // name written without quotes.
    std::optional<std::size_t> equals;
    bool quoted = false;

    bool isAssignment() const {
        return equals && isName(std::string_view(text).substr(0, *equals));
    }
};

// Holds only a view of the text, which must outlive it, and serves for one run(), which moves the
// result out. position_ goes forward through take() alone, so that line_ stays the number of the
// line it is on.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    ShellVariables run() {
        while (position_ < text_.size()) {
            const std::size_t firstLine = line_;
            const std::size_t start = position_;
            std::vector<Word> words;
            // Commands before a failing one on the same line still count, those after it do not:
            // `A=1; B=$x; C=2` sets A, lists the line and passes over C.
            if (!readCommand(words) || !apply(words)) {
                // The number is that of the line where the command starts; after a backslash
                // continuation the error itself can be on a later one.
                variables_.skipped.push_back({firstLine, error_});
                skipPastLineOf(errorAt_);
            }
            // A command that reads nothing still moves on.
            if (position_ == start && !atEnd()) {
                take();
            }
        }
        return std::move(variables_);
    }

  private:
    bool atEnd() const { return position_ >= text_.size(); }
    char peek() const { return text_[position_]; }

    char take() {
        const char c = text_[position_++];
        if (c == '\n') {
            ++line_;
        }
        return c;
    }

    // Returns false, so that a reader can record the error and give up in one statement.
    bool fail(std::string reason, std::size_t at) {
        error_ = std::move(reason);
        errorAt_ = at;
        return false;
    }

    // Leaves position_ at the start of the line after the one holding `at`, or at the end of the
    // text, whether reading stopped before or beyond that point.
    void skipPastLineOf(std::size_t at) {
        const std::size_t end = text_.find('\n', at);
        const std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
        // The lines passed over (an unclosed quote runs on to the end).
        while (position_ > next) {
            --position_;
            if (text_[position_] == '\n') {
                --line_;
            }
        }
        while (position_ < next) {
            take();
        }
    }

    // One simple command, up to a line end, ';' or the end of the text.
    bool readCommand(std::vector<Word>& words) {
        while (!atEnd()) {
            const char c = peek();
            if (isBlank(c)) {
                take();
            } else if (c == '\n' || c == ';') {
                take();
                return true;
            } else if (c == '#') {
                // The line end stays unread and ends the command on the next turn. A '#' inside a
                // word never gets here: `A=b#c` keeps it in the value.
                while (!atEnd() && peek() != '\n') {
                    take();
                }
            } else if (endsWord(c)) {
                return fail("a command", position_);
            } else {
                Word word;
                if (!readWord(word)) {
                    return false;
                }
                words.push_back(std::move(word));
            }
        }
        return true;
    }

    // Adjoining pieces join into one word: `A='b c'"d"e` gives the text `A=b cde`, with `equals`
    // at 1.
    bool readWord(Word& word) {
        while (!atEnd() && !endsWord(peek())) {
            const std::size_t at = position_;
            const char c = take();
            if (c == '\\') {
                word.quoted = true;
                if (atEnd()) {
                    // A backslash that ends the text stands for itself.
                    word.text += c;
                } else if (take() != '\n') {
                    word.text += text_[position_ - 1];
                }
            } else if (c == '\'') {
                word.quoted = true;
                const std::size_t close = text_.find('\'', position_);
                // Without a further line end the second find gives npos, the largest value, so a
                // quote closed on the last line passes.
                if (close == std::string_view::npos || close > text_.find('\n', position_)) {
                    return fail("an unclosed quote", at);
                }
                while (position_ < close) {
                    word.text += take();
                }
                take();
            } else if (c == '"') {
                word.quoted = true;
                if (!readDoubleQuoted(word, at)) {
                    return false;
                }
            } else if (c == '$' || c == '`') {
                return fail("an expansion", at);
            } else {
                // Only the first '=' counts, and only before anything quoted: `A=b=c` splits into
                // A and `b=c`, while `"A"=b` is no assignment.
                if (c == '=' && !word.equals && !word.quoted) {
                    word.equals = word.text.size();
                }
                word.text += c;
            }
        }
        return true;
    }

    bool readDoubleQuoted(Word& word, std::size_t quoteAt) {
        while (!atEnd()) {
            const std::size_t at = position_;
            const char c = take();
            if (c == '"') {
                return true;
            }
            if (c == '\n') {
                break;
            }
            if (c == '$' || c == '`') {
                return fail("an expansion", at);
            }
            // Inside double quotes a backslash goes only before the characters tested here:
            // `"a\$b"` gives `a$b`, but `"a\b"` keeps its backslash.
            if (c == '\\' && !atEnd()) {
                const char next = peek();
                if (next == '\n') {
                    take();
                    continue;
                }
                if (next == '$' || next == '`' || next == '"' || next == '\\') {
                    word.text += take();
                    continue;
                }
            }
            word.text += c;
        }
        return fail("an unclosed quote", quoteAt);
    }

    // Assignments set their variables; `export` may come first. Anything
    // else would run a program, with the assignments only for it.
    bool apply(const std::vector<Word>& words) {
        std::size_t first = 0;
        const bool exported = !words.empty() && !words[0].quoted && words[0].text == "export";
        if (exported) {
            first = 1;
        }
        // All words are checked before any is stored, so `A=1 ls` sets nothing. `export A` passes
        // the check but gives A no value.
        for (std::size_t i = first; i < words.size(); ++i) {
            const bool exportedName = exported && !words[i].quoted && isName(words[i].text);
            if (!words[i].isAssignment() && !exportedName) {
                // The last character taken: after a command closed by a line end, position_ is
                // already on the next line, which would be skipped too.
                return fail("a command", position_ == 0 ? 0 : position_ - 1);
            }
        }
        for (std::size_t i = first; i < words.size(); ++i) {
            if (words[i].isAssignment()) {
                const std::string& text = words[i].text;
                // A later assignment of the same name replaces the earlier one, and `A=` stores an
                // empty value.
                variables_.values[text.substr(0, *words[i].equals)] =
                    text.substr(*words[i].equals + 1);
            }
        }
        return true;
    }

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
    std::string error_;
    std::size_t errorAt_ = 0;
    ShellVariables variables_;
};

// CR LF line ends read as LF: an editor's CR is no part of a value.
std::string withLfLineEnds(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR anywhere else is kept as an ordinary character.
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')) {
            continue;
        }
        lines += text[i];
    }
    return lines;
}

}  // namespace

// A variable set to an empty value reads the same as one that is not set.
std::string ShellVariables::valueOf(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

ShellVariables parseShellVariables(std::string_view text) {
    // The parser views this copy, which lives until run() has returned; the result holds strings
    // of its own.
    const std::string lines = withLfLineEnds(text);
    return Parser(lines).run();
}

std::optional<ShellVariables> readShellVariableFile(const std::string& path,
                                                    std::vector<std::string>& messages) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        return std::nullopt;
    }
    // Skipped lines are no failure: the variables of the other lines are still returned.
    ShellVariables variables = parseShellVariables(text);
    for (const SkippedLine& line : variables.skipped) {
        messages.push_back(path + ":" + std::to_string(line.number) +
                           ": could not read this line (" + line.reason + "); it is skipped");
    }
    return variables;
}

}  // namespace garbolin::linux_backend
