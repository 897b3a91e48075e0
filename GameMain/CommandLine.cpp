/*
 * Turns the argument list into a ParsedCommandLine by way of one table of options. Parse lets
 * ParseCommandWords settle the subcommand, maps that to a scope bit, then walks the remaining
 * arguments: a name other than help or version is looked up in the table, its scope is matched
 * against the command, and its setter checks and stores the value. Rules that involve more than
 * one option run after the loop, so they do not depend on the order typed. A failure comes back as
 * false plus an error text; setters may have written to the output by then, so it is meaningful
 * only after true.
 */
#include "GameMain/CommandLine.h"

#include "Framework/i18n/Localization.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace GameMain {
namespace {

// Which commands accept an option.
enum Scope : unsigned {
    // One bit per command group, so an option's scope can be a union such as kPlay | kSim and
    // Parse can test it with a single AND.
    kPlay = 1u << 0,
    kSim = 1u << 1,
    kDump = 1u << 2,
    kCheck = 1u << 3,
    kContent = 1u << 4,
    // The four tool bits give 2 + 4 + 8 + 16 = 30; adding kPlay's 1 makes kAll 31.
    kTools = kSim | kDump | kCheck | kContent,
    kAll = kPlay | kTools,
};

// The three content commands share one bit, so an option cannot be limited to just one of them by
// scope alone. A new command without a case here falls to the default and would accept the play
// options.
unsigned ScopeOf(Command c) {
    switch (c) {
    case Command::Sim: return kSim;
    case Command::ConfigDump: return kDump;
    case Command::ConfigCheck: return kCheck;
    case Command::ContentInfo:
    case Command::ContentList:
    case Command::ContentVerify: return kContent;
    default: return kPlay;
    }
}

// Succeeds only when the whole text is one decimal number within lo..hi, both ends included. "12x"
// fails because from_chars stops before the end, and a number too large for long long fails
// through ec. The out value may already be overwritten when the range test fails, so callers parse
// into a local first.
bool ParseInt(std::string_view text, long long lo, long long hi, long long& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

// Takes digits only, over the full unsigned 64-bit range, so seeds above INT64_MAX, which ParseInt
// could not hold, are accepted. Signs are refused before parsing.
bool ParseU64(std::string_view text, uint64_t& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The end pointer must reach the end of the string, so "1.5s" fails. The finite test is needed
// because strtod also reads "inf" and "nan", and returns infinity for an overflow such as "1e999".
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// Writes to out even when it returns false: "-2" stores -2.0 and then fails the sign test.
bool ParsePositiveDouble(const std::string& text, double& out) { return ParseNumber(text, out) && out > 0.0; }

// Compares contents, exactly and with case: "Easy" does not match "easy".
bool OneOf(const std::string& v, std::initializer_list<const char*> choices) {
    for (const char* c : choices)
        if (v == c) return true;
    return false;
}

using Setter = std::function<bool(ParsedCommandLine&, const std::string& value)>;

// A sim option the sim command itself checks: kept as typed, in order.
Setter PassOn(const char* word) {
    // The lambda keeps the bare pointer, so word must outlive the option table; the string
    // literals given below do. For --quick 7 it appends "--quick" and "7" as two entries. An empty
    // value is the only thing refused at this point.
    return [word](ParsedCommandLine& o, const std::string& v) {
        o.Sim.MoreArgs.insert(o.Sim.MoreArgs.end(), {word, v});
        return !v.empty();
    };
}

// One row of the option table. The setter receives an empty value for options that take none, and
// returns false to make Parse report the value as invalid.
struct Option {
    const char* name; // without the leading "--"
    bool takesValue;
    // A union of Scope bits; Parse refuses the option when none of them belongs to the current
    // command.
    unsigned scope;
    // Completes the sentence "invalid value 'x' for --name: expected ...". It stays empty for the
    // switches, whose setters cannot fail.
    const char* expected; // what a valid value looks like, for the error line
    Setter set;
};

// Built once, on the first call, and constant from then on, so the pointers FindOption hands out
// stay valid. To add an option, add a row here and also edit the text in Usage(), which is written
// separately.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"headless", false, kPlay, "",
         [](auto& o, auto&) {
             o.Launch.Headless = true;
             return true;
         }},
        {"data-dir", true, kAll, "a folder",
         [](auto& o, auto& v) {
             o.Launch.DataDir = v;
             return !v.empty();
         }},
        {"content", true, kAll, "a folder",
         [](auto& o, auto& v) {
             o.Launch.ContentDir = v;
             return !v.empty();
         }},
        {"mode", true, kPlay, "editor, offline, host or web",
         [](auto& o, auto& v) {
             o.Launch.Mode = v;
             // Keeps an explicit --mode distinguishable from a mode that was left at its default.
             o.Launch.ModeGiven = true;
             return OneOf(v, {"editor", "offline", "host", "web"});
         }},
        {"server", true, kPlay, "a URL",
         [](auto& o, auto& v) {
             o.Launch.Server = v;
             return !v.empty();
         }},
        {"update-url", true, kPlay, "a URL",
         [](auto& o, auto& v) {
             o.Launch.UpdateUrl = v;
             return !v.empty();
         }},
        {"seed", true, kPlay | kSim, "a non-negative integer",
         [](auto& o, auto& v) {
             uint64_t s = 0;
             if (!ParseU64(v, s)) return false;
             // Play and sim share this option, so one typed seed is stored in both structures and
             // whichever command runs finds it in its own.
             o.Launch.Seed = s;
             o.Sim.Seed = s;
             return true;
         }},
        {"script", true, kPlay, "a file",
         [](auto& o, auto& v) {
             o.Launch.Script = v;
             return !v.empty();
         }},
        {"level", true, kPlay | kSim, "a level id",
         [](auto& o, auto& v) {
             long long id = 0;
             // The range is that of a 32-bit int, which keeps the narrowing below lossless. Zero
             // and negative ids pass; whether the level exists is not checked here.
             if (!ParseInt(v, INT32_MIN, INT32_MAX, id)) return false;
             o.Launch.Level = int(id);
             o.Sim.Level = int(id);
             return true;
         }},
        {"account", true, kPlay, "a name",
         [](auto& o, auto& v) {
             o.Launch.Account = v;
             return !v.empty();
         }},
        {"compliance", true, kPlay, "an integer code",
         [](auto& o, auto& v) {
             long long c = 0;
             if (!ParseInt(v, INT32_MIN, INT32_MAX, c)) return false;
             o.Launch.Compliance = int(c);
             return true;
         }},
        {"ad-result", true, kPlay, "complete, skip, fail or load-error",
         [](auto& o, auto& v) {
             o.Launch.AdResult = v;
             return OneOf(v, {"complete", "skip", "fail", "load-error"});
         }},
        {"frames", true, kPlay, "a non-negative integer",
         [](auto& o, auto& v) {
             long long n = 0;
             // Zero is accepted here, unlike --runs, which starts at 1.
             if (!ParseInt(v, 0, INT64_MAX, n)) return false;
             o.Launch.Frames = n;
             return true;
         }},
        {"screenshot", true, kPlay, "a file",
         [](auto& o, auto& v) {
             o.Launch.Screenshot = v;
             return !v.empty();
         }},
        {"window", true, kPlay, "WIDTHxHEIGHT, e.g. 540x960",
         [](auto& o, auto& v) {
             // Splits at the first 'x': for "540x960" x is 3, giving "540" and "960". In
             // "540x960x2" the second part is "960x2", which ParseInt refuses.
             size_t x = v.find('x');
             long long w = 0, h = 0;
             if (x == std::string::npos) return false;
             if (!ParseInt(std::string_view(v).substr(0, x), 1, 16384, w)) return false;
             if (!ParseInt(std::string_view(v).substr(x + 1), 1, 16384, h)) return false;
             // Stored only after both halves have passed, so a bad height does not leave a width
             // behind. The lower limit of 1 also lets Parse treat a positive width as a sign that
             // --window was given.
             o.Launch.WindowWidth = int(w);
             o.Launch.WindowHeight = int(h);
             return true;
         }},
        {"pixel-ratio", true, kPlay, "a number from 1 to 4, e.g. 3",
         [](auto& o, auto& v) {
             char* end = nullptr;
             const double r = std::strtod(v.c_str(), &end);
             // The range is written as a negated "inside" test so that NaN, for which every
             // comparison is false, is refused as well.
             if (v.empty() || *end != '\0' || !(r >= 1.0 && r <= 4.0)) return false;
             o.Launch.PixelRatio = float(r);
             return true;
         }},
        {"fullscreen", false, kPlay, "",
         [](auto& o, auto&) {
             o.Launch.Fullscreen = true;
             return true;
         }},
        {"world-scale", true, kPlay, "a number from 0.25 to 1",
         [](auto& o, auto& v) {
             double s = 0.0;
             // Both limits are included: 0.25 and 1 pass, 0.2 does not.
             if (!ParseNumber(v, s) || !(s >= 0.25 && s <= 1.0)) return false;
             o.Launch.WorldScale = float(s);
             return true;
         }},
        {"log-level", true, kAll, "debug, info, warning, error or fatal",
         [](auto& o, auto& v) {
             o.Launch.LogLevel = v;
             // Lets the caller tell a typed level from the default, which Usage gives as warning
             // for sim and info otherwise.
             o.LogLevelGiven = true;
             return OneOf(v, {"debug", "info", "warning", "error", "fatal"});
         }},
        {"dev", false, kPlay, "",
         [](auto& o, auto&) {
             o.Launch.Dev = true;
             return true;
         }},
        {"language", true, kPlay, "ChineseSimplified, ChineseTraditional or English (or zh_CN, zh_TW, en)",
         [](auto& o, auto& v) {
             Framework::Language l;
             // The order matters: l has no initial value, so it may be read only once ParseLoose
             // has succeeded. A language that parses but is not supported is refused too.
             if (!Framework::Localization::ParseLoose(v, l) || !Framework::Localization::IsSupported(l)) return false;
             // Stores the name Localization gives the language rather than the typed text, so
             // different spellings of one language end up the same.
             o.Launch.Language = Framework::Localization::Name(l);
             return true;
         }},
        {"runs", true, kSim, "a positive integer",
         [](auto& o, auto& v) {
             long long n = 0;
             if (!ParseInt(v, 1, INT32_MAX, n)) return false;
             o.Sim.Runs = int(n);
             return true;
         }},
        {"max-seconds", true, kSim, "a positive number of seconds",
         [](auto& o, auto& v) { return ParsePositiveDouble(v, o.Sim.MaxSeconds); }},
        {"json", false, kSim, "",
         [](auto& o, auto&) {
             o.Sim.Json = true;
             return true;
         }},
        {"shot", true, kSim, "a number of game seconds, 0 or more",
         [](auto& o, auto& v) {
             double t = 0.0;
             if (!ParseNumber(v, t) || t < 0.0) return false;
             // Repeats accumulate in the order typed, without sorting or removal of duplicates:
             // --shot 5 --shot 2 gives {5, 2}.
             o.Sim.ShotTimes.push_back(t);
             return true;
         }},
        {"shot-prefix", true, kSim, "a file name prefix",
         [](auto& o, auto& v) {
             o.Sim.ShotPrefix = v;
             return !v.empty();
         }},
        {"player", true, kSim, "idle, opponent or greedy",
         [](auto& o, auto& v) {
             // Like PassOn, this forwards the word and its value, but it also checks the value
             // against a fixed list. A refused value is already in MoreArgs, which does no harm
             // because Parse then returns false.
             o.Sim.MoreArgs.insert(o.Sim.MoreArgs.end(), {"--player", v});
             return OneOf(v, {"idle", "opponent", "greedy"});
         }},
        {"opponent", true, kSim, "easy, normal or hard",
         [](auto& o, auto& v) {
             o.Sim.MoreArgs.insert(o.Sim.MoreArgs.end(), {"--opponent", v});
             return OneOf(v, {"easy", "normal", "hard"});
         }},
        {"opponents", true, kSim, "difficulties separated by commas", PassOn("--opponents")},
        {"quick", true, kSim, "a map seed (with --sweep: maps per size)", PassOn("--quick")},
        {"size", true, kSim, "small, medium or large",
         [](auto& o, auto& v) {
             o.Sim.MoreArgs.insert(o.Sim.MoreArgs.end(), {"--size", v});
             return OneOf(v, {"small", "medium", "large"});
         }},
        {"enemies", true, kSim, "1, 2 or 3",
         [](auto& o, auto& v) {
             o.Sim.MoreArgs.insert(o.Sim.MoreArgs.end(), {"--enemies", v});
             // The choices are compared as text, so "01" is refused although it is the number 1.
             return OneOf(v, {"1", "2", "3"});
         }},
        {"sweep", false, kSim, "",
         [](auto& o, auto&) {
             // Recorded twice: the flag is what Parse consults when it decides whether --level is
             // required, and the word is forwarded with the rest. It has no value, so MoreArgs
             // cannot be read as strict word and value pairs.
             o.Sim.Sweep = true;
             o.Sim.MoreArgs.push_back("--sweep");
             return true;
         }},
        {"timeline", true, kSim, "a positive number of seconds", PassOn("--timeline")},
        {"seeds", true, kSim, "a positive integer", PassOn("--seeds")},
        {"jobs", true, kSim, "a positive integer", PassOn("--jobs")},
        {"levels", true, kSim, "level ids separated by commas", PassOn("--levels")},
        {"players", true, kSim, "strategies separated by commas", PassOn("--players")},
        {"report", true, kSim, "a file", PassOn("--report")},
        {"plot-seed", true, kSim, "a positive integer", PassOn("--plot-seed")},
        {"tables", true, kDump | kCheck, "a folder",
         [](auto& o, auto& v) {
             o.TablesDir = v;
             return !v.empty();
         }},
        {"table", true, kDump, "a table name",
         [](auto& o, auto& v) {
             o.TableName = v;
             return !v.empty();
         }},
    };
    return options;
}

// Expects the name without its dashes and matches it whole, so abbreviations such as "head" for
// "headless" are not found. Returns nullptr for an unknown name.
const Option* FindOption(std::string_view name) {
    for (const auto& o : Options())
        if (name == o.name) return &o;
    return nullptr;
}

// Used in Parse's scope error. Play yields an empty string, but Parse words that error differently
// for Play, so the blank is not shown.
const char* CommandName(Command c) {
    switch (c) {
    case Command::Sim: return "sim";
    case Command::ConfigDump: return "config dump";
    case Command::ConfigCheck: return "config check";
    case Command::ContentInfo: return "content info";
    case Command::ContentList: return "content list";
    case Command::ContentVerify: return "content verify";
    default: return "";
    }
}

// Reads the subcommand words, if any; returns the index of the first option.
bool ParseCommandWords(const std::vector<std::string>& args, Command& cmd, size_t& next, std::string& error) {
    // Play with next at 0 is the result when no subcommand is typed; Parse then reads the options
    // from the very first argument.
    next = 0;
    cmd = Command::Play;
    // rfind with position 0 is a starts-with test. A first argument beginning with '-' is left for
    // the option loop to judge.
    if (args.empty() || args[0].rfind('-', 0) == 0) return true;
    const std::string& word = args[0];
    if (word == "sim") {
        cmd = Command::Sim;
        next = 1;
        return true;
    }
    if (word == "config" || word == "content") {
        const bool config = word == "config";
        // A lone "config" or "content" leaves sub empty, which matches no branch and ends in the
        // error below without the "got" part.
        const std::string sub = args.size() > 1 ? args[1] : std::string();
        if (config && sub == "dump") cmd = Command::ConfigDump;
        else if (config && sub == "check") cmd = Command::ConfigCheck;
        else if (!config && sub == "info") cmd = Command::ContentInfo;
        else if (!config && sub == "list") cmd = Command::ContentList;
        else if (!config && sub == "verify") cmd = Command::ContentVerify;
        else {
            // "config --help" and "content --help" land here because the option loop, which
            // normally handles --help, runs only once a valid subcommand is known.
            if (sub == "--help") {
                cmd = Command::Help;
                next = 2;
                return true;
            }
            error = config ? "config: expected 'dump' or 'check'" : "content: expected 'info', 'list' or 'verify'";
            if (!sub.empty()) error += ", got '" + sub + "'";
            return false;
        }
        next = 2;
        return true;
    }
    error = "unknown command '" + word + "'";
    return false;
}

} // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, ParsedCommandLine& out, std::string& error) {
    // Starts from the defaults, so nothing from an earlier parse into the same object survives.
    out = ParsedCommandLine{};
    size_t i = 0;
    Command cmd = Command::Play;
    if (!ParseCommandWords(args, cmd, i, error)) return false;
    // Help found among the command words ends parsing at once; arguments after it are not
    // examined.
    if (cmd == Command::Help) {
        out.Cmd = Command::Help;
        return true;
    }
    const unsigned scope = ScopeOf(cmd);
    bool help = false, version = false;

    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A valid option needs two dashes and at least one more character, so "-x" and a bare "--"
        // are refused. The message depends on the first character: "-x" is an unknown option,
        // "abc" an unexpected argument.
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            error = arg.rfind('-', 0) == 0 ? "unknown option '" + arg + "'" : "unexpected argument '" + arg + "'";
            return false;
        }
        const size_t eq = arg.find('=');
        // For "--seed=7" eq is 6, so four characters from position 2 give "seed". The dashes are
        // already verified, so eq is at least 2 and the subtraction cannot wrap.
        const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        // Handled outside the table because both are allowed under every command. They are only
        // noted here, so a later bad option still produces its error.
        if (name == "help" || name == "version") {
            if (eq != std::string::npos) {
                error = "option '--" + name + "' takes no value";
                return false;
            }
            (name == "help" ? help : version) = true;
            continue;
        }
        const Option* opt = FindOption(name);
        if (!opt) {
            error = "unknown option '--" + name + "'";
            return false;
        }
        // For example, --headless with sim tests 1 & 2, which is 0, and is refused, while --seed
        // carries both bits and passes.
        if (!(opt->scope & scope)) {
            error = cmd == Command::Play ? "option '--" + name + "' belongs to a subcommand"
                                         : "option '--" + name + "' is not an option of '" + CommandName(cmd) + "'";
            return false;
        }
        std::string value;
        if (opt->takesValue) {
            if (eq != std::string::npos) {
                // Only the first '=' separates, so "--data-dir=a=b" yields "a=b". "--data-dir="
                // yields an empty value, which the setter refuses.
                value = arg.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                // Advancing i consumes the value so the loop does not read it as an option. It is
                // taken even when it begins with '-', which is what makes "--level -3" work.
                value = args[++i];
            } else {
                error = "option '--" + name + "' needs a value";
                return false;
            }
        } else if (eq != std::string::npos) {
            error = "option '--" + name + "' takes no value";
            return false;
        }
        // The setter's verdict ends the parse at the first bad value. When an option is repeated
        // with good values, most setters simply overwrite the earlier one.
        if (!opt->set(out, value)) {
            error = "invalid value '" + value + "' for --" + name + ": expected " + opt->expected;
            return false;
        }
    }

    // Answered before the checks on combinations, so "sim --help" works without --level. Help also
    // wins when both --help and --version are given.
    if (help) {
        out.Cmd = Command::Help;
        return true;
    }
    if (version) {
        out.Cmd = Command::Version;
        return true;
    }
    if (out.Launch.Fullscreen && out.Launch.WindowWidth > 0) {
        error = "--window and --fullscreen exclude each other";
        return false;
    }
    // --quick has no field of its own; PassOn only appended its word to MoreArgs, so that is where
    // its presence has to be looked up.
    const bool quick = std::find(out.Sim.MoreArgs.begin(), out.Sim.MoreArgs.end(), "--quick") != out.Sim.MoreArgs.end();
    // Level is an optional, so this asks whether it was given, not whether it is nonzero: --level
    // 0 satisfies it.
    if (cmd == Command::Sim && !out.Sim.Level && !out.Sim.Sweep && !quick) {
        error = "sim: --level ID (or --sweep, or --quick SEED) is required";
        return false;
    }
    // Set only once everything has passed; after a failure Cmd still reads Play, so callers must
    // look at the return value first.
    out.Cmd = cmd;
    return true;
}

std::string CommandLine::Usage() {
    // Adjacent literals join into one string. The defaults quoted in it are plain text and must be
    // changed by hand together with the values they describe.
    return "Usage: quarvel [OPTIONS]\n"
           "       quarvel sim --level ID [--runs N] [--seed N] [--max-seconds S] [--json]\n"
           "                   [--shot S]... [--shot-prefix P] [--player idle|opponent|greedy] [--timeline S]\n"
           "                   [--opponent easy|normal|hard]\n"
           "       quarvel sim --quick SEED [--size small|medium|large] [--enemies 1|2|3] [--opponent D] ...\n"
           "       quarvel sim --sweep [--seeds N] [--seed FIRST] [--max-seconds S] [--jobs N] [--levels A,B]\n"
           "                   [--players P,Q] [--opponents D,E] [--quick N] [--report FILE]\n"
           "                   [--plot-seed N] [--json]\n"
           "       quarvel config dump [--tables DIR] [--table NAME]\n"
           "       quarvel config check [--tables DIR]\n"
           "       quarvel content info|list|verify [--content DIR]\n"
           "\n"
           "Options (--opt VALUE or --opt=VALUE):\n"
           "  --headless                 no window and no audio device; fixed 1/60 s frames\n"
           "  --data-dir DIR             settings, player profile, downloaded content and logs\n"
           "  --content DIR              content package folder\n"
           "  --mode editor|offline|host|web\n"
           "                             resource play mode (default offline)\n"
           "  --server URL               content server address for host/web mode\n"
           "  --update-url URL           address of the remote update data (enables it)\n"
           "  --seed N                   seed every random generator\n"
           "  --script FILE              run an automation script; exit 0 when every expectation held\n"
           "  --level ID                 once the game has started, load level ID directly\n"
           "  --account NAME             sign in to the local store platform as NAME\n"
           "  --compliance CODE          age-compliance result of the local store platform (default 500)\n"
           "  --ad-result complete|skip|fail|load-error\n"
           "                             how the local rewarded-video screen ends\n"
           "  --frames N                 stop after N frames\n"
           "  --screenshot FILE          save the last rendered frame as PNG when the run ends\n"
           "  --window WxH | --fullscreen\n"
           "  --world-scale S            draw the battle's world at S (0.25-1) of the screen's\n"
           "                             resolution (default: chosen from the frame time)\n"
           "  --pixel-ratio R            headless: pixels per point (a phone's screen: 2 or 3)\n"
           "  --log-level debug|info|warning|error|fatal\n"
           "                             console log level (default info; warning for sim)\n"
           "  --dev                      developer mode: F12 opens the developer window\n"
           "  --language NAME            ChineseSimplified, ChineseTraditional or English for this run\n"
           "                             (default: the one chosen in the settings, else the desktop's)\n"
           "  --help | --version\n"
           "\n"
           "Tools:\n"
           "  sim                        play a level headless with computer players on every side;\n"
           "                             --shot S saves the first run at S game seconds as P_<S>.png\n"
           "                             (P from --shot-prefix, default sim_<level>)\n"
           "  config dump                print the config tables as JSON (--tables DIR, --table NAME)\n"
           "  config check               check the config tables' content rules\n"
           "  content info               package folder, version, asset count and total size\n"
           "  content list               every asset: name, kind, size, tags\n"
           "  content verify             check the package folder before publishing: sizes, SHA-256,\n"
           "                             required assets, duplicate paths, version; exit 1 on a problem\n"
           "\n"
           "Exit status: 0 done; 1 failed (a script's expectation, a screenshot, the last save);\n"
           "2 bad usage or script; 3 another game is running on the same data folder.\n";
}

std::string CommandLine::VersionLine(const std::string& version) { return "quarvel " + version; }

} // namespace GameMain
