#pragma once
// ScriptParser: turns an automation script (one command per line, '#' comments,
// decimal numbers, double-quoted texts) into commands with their line numbers.
// Every command's name and argument shapes are checked here, so a mistyped script
// fails before the game has run a single frame.
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

struct ScriptCommand {
    int line = 0;                  // 1-based line in the script file
    std::string name;              // "wait", "click", ...
    std::vector<std::string> args; // texts unquoted
    std::string source;            // the line as written (trimmed), for messages
};

class ScriptParser {
public:
    // False with "LINE: message" in error at the first bad line.
    static bool Parse(std::string_view text, std::vector<ScriptCommand>& out, std::string& error);
    static bool ParseFile(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);

    // Splits one line into words; quoted texts may hold spaces and \" \\ escapes.
    // A '#' outside quotes starts a comment. False on an unterminated text.
    static bool Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error);

    // A finite decimal number.
    static bool IsNumber(const std::string& word);
};

} // namespace Framework
