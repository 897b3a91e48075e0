/*
 * Checks how a list of words becomes a ParsedCommandLine: the command, its launch or sim options,
 * and the error text when the words do not fit. The helper Parse serves input that must succeed
 * and hands back the filled result for field checks. The last test calls CommandLine::Parse
 * directly, because there the false return and the exact message are what counts. Each call starts
 * from a fresh result, so no case sees another's values.
 */
#include "GameMain/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using GameMain::Command;
using GameMain::CommandLine;
using GameMain::ParsedCommandLine;

namespace {

// Uses EXPECT_TRUE because a gtest ASSERT can only return from a void function. After a failed
// parse the test therefore goes on with whatever the result holds, and the parser's message is
// printed with the failure.
ParsedCommandLine Parse(const std::vector<std::string>& args) {
    ParsedCommandLine out;
    std::string error;
    EXPECT_TRUE(CommandLine::Parse(args, out, error)) << error;
    return out;
}

} // namespace

// One call mixes '--name value', '--name=value' and plain switches, so an option that took a word
// too many or too few would upset those after it. Mode, Compliance and Frames get values other
// than their defaults (offline, 500, -1), so a dropped option shows.
TEST(CommandLine, PlayOptionsInBothValueForms) {
    auto cl = Parse({"--headless",
                     "--data-dir",
                     "/tmp/d",
                     "--content=/pkg",
                     "--mode",
                     "host",
                     "--server=http://x",
                     "--update-url",
                     "http://u",
                     "--seed=42",
                     "--script",
                     "s.txt",
                     "--level",
                     "3",
                     "--account=bob",
                     "--compliance",
                     "1100",
                     "--ad-result=load-error",
                     "--frames",
                     "120",
                     "--screenshot=shot.png",
                     "--window",
                     "540x960",
                     "--log-level=debug",
                     "--dev"});
    const auto& o = cl.Launch;
    EXPECT_EQ(cl.Cmd, Command::Play);
    EXPECT_TRUE(o.Headless);
    EXPECT_EQ(o.DataDir, "/tmp/d");
    EXPECT_EQ(o.ContentDir, "/pkg");
    EXPECT_EQ(o.Mode, "host");
    EXPECT_EQ(o.Server, "http://x");
    EXPECT_EQ(o.UpdateUrl, "http://u");
    // An empty optional never equals a number, so this also proves that the seed was set.
    EXPECT_EQ(o.Seed, 42u);
    EXPECT_EQ(o.Script, "s.txt");
    EXPECT_EQ(o.Level, 3);
    EXPECT_EQ(o.Account, "bob");
    EXPECT_EQ(o.Compliance, 1100);
    EXPECT_EQ(o.AdResult, "load-error");
    EXPECT_EQ(o.Frames, 120);
    EXPECT_EQ(o.Screenshot, "shot.png");
    EXPECT_EQ(o.WindowWidth, 540);
    EXPECT_EQ(o.WindowHeight, 960);
    EXPECT_EQ(o.LogLevel, "debug");
    EXPECT_TRUE(o.Dev);
}

TEST(CommandLine, DefaultsAndSubcommands) {
    auto play = Parse({});
    EXPECT_EQ(play.Cmd, Command::Play);
    EXPECT_EQ(play.Launch.Mode, "offline");
    EXPECT_EQ(play.Launch.Compliance, 500);
    EXPECT_EQ(play.Launch.Frames, -1);
    // With no option the seed stays empty instead of zero, which keeps "no seed" apart from
    // --seed=0.
    EXPECT_FALSE(play.Launch.Seed.has_value());

    auto sim = Parse({"sim", "--level", "5", "--runs=3", "--seed", "7", "--max-seconds", "60.5", "--json"});
    EXPECT_EQ(sim.Cmd, Command::Sim);
    EXPECT_EQ(sim.Sim.Level, 5);
    EXPECT_EQ(sim.Sim.Runs, 3);
    EXPECT_EQ(sim.Sim.Seed, 7u);
    EXPECT_DOUBLE_EQ(sim.Sim.MaxSeconds, 60.5);
    EXPECT_TRUE(sim.Sim.Json);
    // Strategy and sweep words go on to the sim command as typed, in order.
    auto sweep = Parse({"sim", "--sweep", "--seeds", "4", "--player=greedy", "--levels", "1004,1005"});
    EXPECT_EQ(sweep.Cmd, Command::Sim);
    EXPECT_TRUE(sweep.Sim.Sweep);
    // The words are passed on in one form: '--player=greedy' arrives as the two words '--player'
    // and 'greedy', so the receiver need not split at the equals sign. No --level is needed once
    // --sweep is given.
    EXPECT_EQ(sweep.Sim.MoreArgs,
              (std::vector<std::string>{"--sweep", "--seeds", "4", "--player", "greedy", "--levels", "1004,1005"}));

    auto dump = Parse({"config", "dump", "--tables", "t", "--table=TbLevel"});
    EXPECT_EQ(dump.Cmd, Command::ConfigDump);
    EXPECT_EQ(dump.TablesDir, "t");
    EXPECT_EQ(dump.TableName, "TbLevel");
    EXPECT_EQ(Parse({"config", "check"}).Cmd, Command::ConfigCheck);
    EXPECT_EQ(Parse({"content", "info", "--content", "p"}).Launch.ContentDir, "p");
    EXPECT_EQ(Parse({"content", "list"}).Cmd, Command::ContentList);
    EXPECT_EQ(Parse({"content", "verify"}).Cmd, Command::ContentVerify);
    EXPECT_EQ(Parse({"content", "verify", "--content=p"}).Launch.ContentDir, "p");
    EXPECT_EQ(Parse({"--fullscreen"}).Launch.Fullscreen, true);
    EXPECT_FLOAT_EQ(Parse({"--world-scale", "0.5"}).Launch.WorldScale, 0.5f);
    // The default 0 lies outside the accepted range of 0.25 to 1, so it cannot be mistaken for a
    // scale given by the user.
    EXPECT_FLOAT_EQ(Parse({}).Launch.WorldScale, 0.f);
}

// Help and version are accepted wherever they stand. 'sim' alone is an error for want of a level,
// yet 'sim --help' parses, so the check for required options must not come before help.
TEST(CommandLine, HelpAndVersionWinOverOtherOptions) {
    EXPECT_EQ(Parse({"--help"}).Cmd, Command::Help);
    EXPECT_EQ(Parse({"--headless", "--version"}).Cmd, Command::Version);
    EXPECT_EQ(Parse({"sim", "--help"}).Cmd, Command::Help);
    const std::string usage = CommandLine::Usage();
    // This list is kept by hand: a new option is looked for in the usage text only once it is
    // added here.
    for (const char* opt :
         {"--headless",   "--data-dir",   "--content",     "--mode",       "--server",      "--update-url",
          "--seed",       "--script",     "--level",       "--account",    "--compliance",  "--ad-result",
          "--frames",     "--screenshot", "--window",      "--fullscreen", "--world-scale", "--log-level",
          "--dev",        "--help",       "--version",     "sim",          "config dump",   "config check",
          "content info", "content list", "content verify"})
        EXPECT_NE(usage.find(opt), std::string::npos) << opt;
}

TEST(CommandLine, BadUsageGivesOneLineErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Some rows mark fine borders. '--seed -1' takes the dashed word as the value, so the
    // complaint is about the value, not a missing one; '--compliance=' has an empty value, which
    // is invalid but not missing. '0x960' fits the form but has width 0. '--json' at the top level
    // is a known option in the wrong place, so it is not called unknown. Rows that test other sim
    // options give a level first, so that the missing level is not what gets reported.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--headless", "extra"}, "unexpected argument 'extra'"},
        {{"stray"}, "unknown command 'stray'"},
        {{"--seed"}, "option '--seed' needs a value"},
        {{"--seed", "-1"}, "invalid value '-1' for --seed: expected a non-negative integer"},
        {{"--seed=12abc"}, "invalid value '12abc' for --seed: expected a non-negative integer"},
        {{"--frames=-5"}, "invalid value '-5' for --frames: expected a non-negative integer"},
        {{"--level", "x"}, "invalid value 'x' for --level: expected a level id"},
        {{"--compliance="}, "invalid value '' for --compliance: expected an integer code"},
        {{"--mode", "cloud"}, "invalid value 'cloud' for --mode: expected editor, offline, host or web"},
        {{"--ad-result=maybe"}, "invalid value 'maybe' for --ad-result: expected complete, skip, fail or load-error"},
        {{"--window", "540"}, "invalid value '540' for --window: expected WIDTHxHEIGHT, e.g. 540x960"},
        {{"--window=0x960"}, "invalid value '0x960' for --window: expected WIDTHxHEIGHT, e.g. 540x960"},
        {{"--log-level", "loud"}, "invalid value 'loud' for --log-level: expected debug, info, warning, error or fatal"},
        {{"--headless=yes"}, "option '--headless' takes no value"},
        {{"--window", "540x960", "--fullscreen"}, "--window and --fullscreen exclude each other"},
        {{"--world-scale", "0.2"}, "invalid value '0.2' for --world-scale: expected a number from 0.25 to 1"},
        {{"--world-scale=2"}, "invalid value '2' for --world-scale: expected a number from 0.25 to 1"},
        {{"--json"}, "option '--json' belongs to a subcommand"},
        {{"sim"}, "sim: --level ID (or --sweep, or --quick SEED) is required"},
        {{"sim", "--level", "1", "--player", "lazy"},
         "invalid value 'lazy' for --player: expected idle, opponent or greedy"},
        {{"sim", "--level", "1", "--runs", "0"}, "invalid value '0' for --runs: expected a positive integer"},
        {{"sim", "--level", "1", "--max-seconds", "nan"},
         "invalid value 'nan' for --max-seconds: expected a positive number of seconds"},
        {{"sim", "--level", "1", "--headless"}, "option '--headless' is not an option of 'sim'"},
        {{"config"}, "config: expected 'dump' or 'check'"},
        {{"config", "show"}, "config: expected 'dump' or 'check', got 'show'"},
        {{"config", "check", "--table", "TbLevel"}, "option '--table' is not an option of 'config check'"},
        {{"content", "size"}, "content: expected 'info', 'list' or 'verify', got 'size'"},
    };
    for (const auto& c : cases) {
        ParsedCommandLine out;
        std::string error;
        // Naming the case by its first word requires each row to have at least one; front() on an
        // empty vector is undefined.
        EXPECT_FALSE(CommandLine::Parse(c.args, out, error)) << c.args.front();
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}
