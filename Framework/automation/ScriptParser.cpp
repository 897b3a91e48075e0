/*
 * Turns script text into checked commands, stopping at the first line that breaks a rule. Parse
 * cuts the text into lines, Tokenize splits each line into words, the first word picks an entry of
 * kShapes, and CheckArgs tests the rest against that entry, the number ranges and the key names.
 * ParseFile adds a size-limited read of a regular file in front of Parse. No state survives
 * between calls. ScriptRunner::Execute indexes the arguments without counting them, so the shape
 * table is what keeps those accesses within bounds.
 */
#include "Framework/automation/ScriptParser.h"

#include "Engine/input/Input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace Framework {

namespace {

// Argument kinds: N number, W word (class name, path, key), T quoted text or word,
// R the rest of the line taken raw (a JSON value).
struct Shape {
    const char* name;
    const char* required; // kinds of the required arguments
    const char* optional; // kinds of the optional ones, in order
};

// One letter stands for one argument, so "wait-window" with "W" and "N" takes a name and, if
// wanted, a number. CheckArgs treats W and T alike; 'R' works only as the last required letter. A
// new command needs an entry here and a branch in ScriptRunner::Execute, which relies on the
// counts given here.
constexpr Shape kShapes[] = {
    {"wait", "N", ""},
    {"wait-frames", "N", ""},
    {"wait-window", "W", "N"},
    {"wait-closed", "W", "N"},
    {"wait-log", "T", "N"},
    {"wait-quit", "", "N"},
    {"click", "WW", ""},
    {"hold", "WW", ""},
    {"let-go", "WW", ""},
    {"press", "NN", ""},
    {"move", "NN", ""},
    {"release", "NN", ""},
    {"drag", "NNNNN", ""},
    {"press-planet", "N", ""},
    {"drag-planet", "NNNN", ""},
    {"tap-planet", "N", ""},
    {"drag-crew", "NWN", ""},
    {"expect-aimed-crew", "W", ""},
    {"expect-crew-range", "N", ""},
    {"pinch", "NN", ""},
    {"key", "W", ""},
    {"speed", "N", ""},
    {"language", "W", ""},
    {"expect-window", "WW", ""},
    {"expect-text", "WWT", ""},
    {"expect-shown-text", "WWT", ""},
    {"expect-visible", "WWW", ""},
    {"expect-inside", "WWW", ""},
    {"expect-texts-fit", "", ""},
    {"expect-translated", "", ""},
    {"check-texts", "W", ""},
    {"expect-log", "T", ""},
    {"expect-setting", "WWR", ""},
    {"expect-planet-owner", "NW", ""},
    {"expect-opening-view", "", ""},
    {"expect-map-reachable", "", ""},
    {"expect-aim-target", "N", ""},
    {"camera-zoom", "N", ""},
    {"expect-on-planet", "WWN", ""},
    {"expect-off-planet", "WWN", ""},
    {"expect-centred-in", "WWWW", ""},
    {"expect-battle-still", "N", ""},
    {"expect-battle-moves", "N", ""},
    {"screenshot", "W", ""},
    {"quit", "", ""},
};

// Numbers a command takes only within a range: a time scale of 1e30 would make
// one frame's worth of game time too large to ever finish, one of 1e-30 would make
// a wait of a tenth of a second last forever; a negative wait does nothing at all.
struct Range {
    const char* name;
    // Zero-based position in the required arguments followed by the optional ones. The timeout of
    // "wait-window" is 1 because the window name is 0.
    size_t arg;
    double lo, hi;
    bool whole; // frame counts
};
constexpr double kMinSpeed = 0.01;
constexpr double kMaxSpeed = 100.0;
constexpr double kMaxWaitSeconds = 86400.0;
constexpr double kMaxFrames = 1e8;
constexpr Range kRanges[] = {
    {"speed", 0, kMinSpeed, kMaxSpeed, false},
    {"wait", 0, 0.0, kMaxWaitSeconds, false},
    {"wait-frames", 0, 0.0, kMaxFrames, true},
    {"wait-window", 1, 0.0, kMaxWaitSeconds, false}, // timeouts, in seconds of game time
    {"wait-closed", 1, 0.0, kMaxWaitSeconds, false},
    {"wait-log", 1, 0.0, kMaxWaitSeconds, false},
    {"wait-quit", 0, 0.0, kMaxWaitSeconds, false},
};
// A script is a short text file; anything larger is not one.
constexpr size_t kMaxScriptBytes = 1u << 20;

// Default stream formatting keeps the limits short in messages: 0.01 stays "0.01", while 1e8 reads
// "1e+08".
std::string Num(double v) {
    std::ostringstream ss;
    ss << v;
    return ss.str();
}

// The match is exact and case-sensitive. The result points into the static table, so it stays
// valid for the whole run; null means an unknown command.
const Shape* FindShape(const std::string& name) {
    for (const Shape& s : kShapes)
        if (name == s.name) return &s;
    return nullptr;
}

// Carriage returns count as blanks, so a script with CRLF line ends gives the same source text as
// one with LF. A blank line gives an empty string, since the first loop stops at e.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}

// The raw text after the first `words` words of a line (for the JSON value of
// expect-setting, which may hold spaces and quotes of its own).
std::string RestAfterWords(std::string_view line, int words) {
    // Words are skipped by the rules of Tokenize: a quoted text is one word whatever blanks it
    // holds, and a backslash inside it hides the next character. Otherwise a quoted key with a
    // space in it would shift the start of the raw value.
    size_t i = 0;
    for (int w = 0; w < words; ++w) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') i += (line[i] == '\\' && i + 1 < line.size()) ? 2 : 1;
            if (i < line.size()) ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        }
    }
    std::string_view rest = line.substr(i < line.size() ? i : line.size());
    // A '#' ends the value only outside quotes, so {"c": "#fff"} # note yields {"c": "#fff"}. An
    // escaped quote inside a string must not flip the flag, hence the extra ++k after a backslash.
    bool quoted = false;
    for (size_t k = 0; k < rest.size(); ++k) {
        if (rest[k] == '\\' && quoted) ++k;
        else if (rest[k] == '"') quoted = !quoted;
        else if (rest[k] == '#' && !quoted) return Trim(rest.substr(0, k));
    }
    return Trim(rest);
}

// Checks run from coarse to fine and lean on each other: the count first, then which words are
// numbers, then ranges, then key names. The range step can convert without testing for errors, and
// the key step can read args[0], because of what passed before. The error carries no line number;
// Parse puts it in front.
bool CheckArgs(const Shape& shape, ScriptCommand& cmd, std::string& error) {
    const std::string required = shape.required, optional = shape.optional;
    const bool raw = !required.empty() && required.back() == 'R';
    size_t fixed = raw ? required.size() - 1 : required.size();
    if (raw) {
        // Replace the tokenised tail with the raw remainder of the line.
        if (cmd.args.size() <= fixed) {
            error = "'" + cmd.name + "' needs " + std::to_string(required.size()) + " arguments";
            return false;
        }
        // For "expect-setting" fixed is 2, so key and pointer are kept and the third argument
        // becomes the raw text after three words, the command name being the extra one. The
        // tokenised pieces of the value are dropped because Tokenize splits JSON at its spaces and
        // can take quotes away.
        cmd.args.resize(fixed);
        cmd.args.push_back(RestAfterWords(cmd.source, static_cast<int>(fixed) + 1));
    } else if (cmd.args.size() < fixed || cmd.args.size() > fixed + optional.size()) {
        error = "'" + cmd.name + "' takes " + std::to_string(fixed) +
                (optional.empty() ? "" : " to " + std::to_string(fixed + optional.size())) + " arguments, got " +
                std::to_string(cmd.args.size());
        return false;
    }
    const std::string kinds = required + optional;
    for (size_t i = 0; i < cmd.args.size() && i < kinds.size(); ++i) {
        if (kinds[i] == 'N' && !ScriptParser::IsNumber(cmd.args[i])) {
            error = "'" + cmd.name + "' argument " + std::to_string(i + 1) + " is not a number: " + cmd.args[i];
            return false;
        }
    }
    for (const Range& r : kRanges) {
        // An optional argument that was left out has no value to test, so its range is skipped and
        // the runner's default applies.
        if (cmd.name != r.name || r.arg >= cmd.args.size()) continue;
        const double v = std::strtod(cmd.args[r.arg].c_str(), nullptr);
        if (!(v >= r.lo && v <= r.hi)) {
            error = "'" + cmd.name + "' argument " + std::to_string(r.arg + 1) + " must lie between " + Num(r.lo) +
                    " and " + Num(r.hi) + ", got " + cmd.args[r.arg];
            return false;
        }
        // ScriptRunner cuts the number down to an integer, so 2.5 frames would quietly become 2
        // without this test.
        if (r.whole && v != std::floor(v)) {
            error = "'" + cmd.name + "' argument " + std::to_string(r.arg + 1) +
                    " must be a whole number of frames, got " + cmd.args[r.arg];
            return false;
        }
    }
    // The table can only say that a word is needed. Asking the input system here makes a misspelt
    // key fail at load time, before any frame runs.
    if (cmd.name == "key" && !Engine::Input::IsKeyName(cmd.args[0])) {
        error = "'key' argument 1 names no key: " + cmd.args[0];
        return false;
    }
    return true;
}

} // namespace

bool ScriptParser::IsNumber(const std::string& word) {
    if (word.empty()) return false;
    const char* begin = word.c_str();
    char* end = nullptr;
    // strtod alone is too generous: it skips leading blanks and accepts hex, "inf" and "nan". The
    // character list rules those out, the end pointer rejects leftovers such as the second dot in
    // "1.2.3", and isfinite rejects "1e999", which overflows.
    const double v = std::strtod(begin, &end);
    // Decimal only: no hex, inf or nan spellings, and nothing that overflows to inf.
    for (char c : word)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
    return end == begin + word.size() && std::isfinite(v);
}

// Quotes and '#' have their special meaning only where a word begins: a"b stays one word with its
// quote, and a#b is no comment. On failure out holds the words found before the unterminated text.
bool ScriptParser::Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // The character after a backslash is taken as it is, so \" gives a quote and \n
                // gives the letter n, not a line break. A backslash at the very end of the line is
                // kept, and the text then counts as unterminated.
                if (d == '\\' && i < line.size()) d = line[i++];
                text.push_back(d);
            }
            if (!closed) {
                error = "unterminated text";
                return false;
            }
            // Added even when nothing stood between the quotes, so an empty text still counts as
            // an argument.
            out.push_back(std::move(text));
        } else {
            size_t b = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            out.emplace_back(line.substr(b, i - b));
        }
    }
    return true;
}

// Blank and comment lines produce no command but are counted, so cmd.line matches the file. On
// failure out keeps the commands before the bad line; callers must go by the return value.
bool ScriptParser::Parse(std::string_view text, std::vector<ScriptCommand>& out, std::string& error) {
    out.clear();
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Stepping one past the end is what ends the loop after a last line without a newline.
        // Text that ends in a newline gives one more, empty line, which is skipped.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        std::vector<std::string> words;
        std::string why;
        if (!Tokenize(line, words, why)) {
            error = std::to_string(lineNo) + ": " + why;
            return false;
        }
        if (words.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.name = words.front();
        cmd.args.assign(words.begin() + 1, words.end());
        cmd.source = Trim(line);
        const Shape* shape = FindShape(cmd.name);
        if (!shape) {
            error = std::to_string(lineNo) + ": unknown command '" + cmd.name + "'";
            return false;
        }
        if (!CheckArgs(*shape, cmd, why)) {
            error = std::to_string(lineNo) + ": " + why;
            return false;
        }
        out.push_back(std::move(cmd));
    }
    return true;
}

// When opening or reading fails, out is left untouched, because only Parse clears it. Parse errors
// get the path in front and read "path:12: message".
bool ScriptParser::ParseFile(const std::string& path, std::vector<ScriptCommand>& out, std::string& error) {
    // A regular file of sane size only: /dev/zero would be read without end, a FIFO
    // would hang the start waiting for a writer, a folder reads as nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    std::string text, why;
    if (::fstat(fd, &st) != 0) why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode)) why = "not a regular file";
    else if (static_cast<uint64_t>(st.st_size) > kMaxScriptBytes)
        why = "larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    char buf[65536];
    // The loop is not entered if a check above already set why, yet the descriptor is still closed
    // below. The size is tested again while reading because a file can grow after fstat.
    while (why.empty()) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        else if (n == 0) break;
        else if (text.size() + size_t(n) > kMaxScriptBytes)
            why = "larger than " + std::to_string(kMaxScriptBytes) + " bytes";
        else text.append(buf, size_t(n));
    }
    ::close(fd);
    if (!why.empty()) {
        error = "cannot read " + path + ": " + why;
        return false;
    }
    if (!Parse(text, out, error)) {
        error = path + ":" + error;
        return false;
    }
    return true;
}

} // namespace Framework
