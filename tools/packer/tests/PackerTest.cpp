// quarvel-packer as a publisher runs it: the real binary, from a source checkout.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test, deleted with everything in it when the object goes out of scope.
// Paths kept from it are of no use after that.
struct Tmp {
    fs::path path;
    Tmp() {
        // mkdtemp replaces the six X characters in the buffer itself, so it needs a string of its
        // own that can be written to.
        std::string t = (fs::temp_directory_path() / "quarvel-packer-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~Tmp() {
        std::error_code ec;
        // The error code keeps a failed removal from throwing out of the destructor.
        fs::remove_all(path, ec);
    }
};

// Reads the bytes as they are, with no newline translation. A file that cannot be opened comes
// back as an empty string, so check the exit status before comparing contents.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The status is the exit code, or -1 when the process did not exit by itself, for example when a
// signal ended it.
struct Result {
    int status = -1;
    std::string out, err;
};

// Runs exe in cwd with args (no shell), output captured.
Result RunTool(const char* exe, const std::vector<std::string>& args, const std::string& cwd = QUARVEL_TEST_SOURCE) {
    // Removed on return, so both files are read into the result before the function ends.
    Tmp logs;
    const std::string outFile = (logs.path / "out").string(), errFile = (logs.path / "err").string();
    const pid_t pid = fork();
    if (pid == 0) {
        // From here to _exit the code runs in the child. A failed chdir and a failed execv both
        // end with 127, and _exit leaves without running the exit handlers or flushing the buffers
        // copied from the test process.
        if (chdir(cwd.c_str()) != 0) _exit(127);
        dup2(open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        dup2(open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        // execv expects the program name first and a null pointer at the end. The casts are only
        // there for its signature, and the strings stay alive until the process image is replaced.
        std::vector<char*> argv{const_cast<char*>(exe)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe, argv.data());
        // Reached only if execv failed, since it does not return on success.
        _exit(127);
    }
    Result r;
    int st = 0;
    // Waits for the child to end before reading, so the captured output is complete.
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = Read(outFile);
    r.err = Read(errFile);
    return r;
}

// Runs in the source checkout, so the default ./content is found without --source.
Result Pack(const std::vector<std::string>& args) { return RunTool(QUARVEL_PACKER, args); }

} // namespace

// Gives just the two required options, so tables, sounds, font and catalogues all take their
// default paths through the packer.
TEST(Packer, DefaultsMakeTheSamePackageAsTheBuild) {
    Tmp out;
    const Result r = Pack({"--out", (out.path / "pkg").string(), "--version", QUARVEL_PROJECT_VERSION});
    ASSERT_EQ(r.status, 0) << r.err;
    // Same assets, kinds, paths, tags, sizes and SHA-256: the same manifest bytes.
    EXPECT_EQ(Read(out.path / "pkg/manifest.json"), Read(fs::path(QUARVEL_TEST_CONTENT) / "manifest.json"));
    // The version file holds the version and one line feed.
    EXPECT_EQ(Read(out.path / "pkg/package.version"), std::string(QUARVEL_PROJECT_VERSION) + "\n");
}

// Each case adds one bad choice to an otherwise valid command line and lists the texts that the
// error output must contain.
TEST(Packer, RefusesToWriteAnIncompleteOrBadlyVersionedPackage) {
    Tmp out;
    const std::string dir = (out.path / "pkg").string();
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> named;
    } cases[] = {
        {{"--no-tables"}, {"asset common_tblevel: required table is missing", "asset const_tbglobalconst:"}},
        {{"--no-font"}, {"asset font_default: required font is missing"}},
        {{"--version", "1.0 beta"}, {"version \"1.0 beta\": a space"}},
        {{"--version", "../../x"}, {"version \"../../x\""}},
        {{"--version", std::string(80, '9')}, {"80 characters"}},
        {{"--version", "1.0\n2.0"}, {"version \"1.0\\n2.0\": a line break"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--out", dir};
        // A case about the version brings its own, so the valid one is added only for the others.
        // The first case runs as --out DIR --version 1.0.0 --no-tables.
        if (c.args[0] != "--version") args.insert(args.end(), {"--version", "1.0.0"});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = Pack(args);
        // Status 1, not 2: the options themselves are well formed, and it is the package that is
        // refused.
        EXPECT_EQ(r.status, 1) << c.args[0];
        for (const std::string& n : c.named) EXPECT_NE(r.err.find(n), std::string::npos) << n << "\n" << r.err;
        // The cases share one folder, so it has to be absent after every run, not just after the
        // last.
        EXPECT_FALSE(fs::exists(dir)) << c.args[0] << ": something was written";
    }
}

TEST(Packer, ATableProblemNamesFileAndRowAndWritesNothing) {
    Tmp work;
    fs::copy(fs::path(QUARVEL_TEST_SOURCE) / "content/tables", work.path / "tables");
    // A level table cut off in the middle, as a failed copy would leave it.
    const fs::path level = work.path / "tables/common_tblevel.json";
    // Read before the file is opened for writing, because trunc empties it. The stream on the next
    // line is a temporary, closed at the end of its statement, so the packer sees the finished
    // half.
    const std::string text = Read(level);
    std::ofstream(level, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
    const std::string dir = (work.path / "pkg").string();
    Result r = Pack({"--out", dir, "--version", "1.0.0", "--tables", (work.path / "tables").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("common_tblevel.json"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir));

    // A folder named on the command line has to exist; only a missing default folder may be passed
    // over.
    r = Pack({"--out", dir, "--version", "1.0.0", "--tables", (work.path / "nowhere").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("nowhere does not exist"), std::string::npos) << r.err;
}

TEST(Packer, BuildsFromACopyOfTheContentFolderAlone) {
    // Copied away from the source tree: no code, no test fixtures beside it.
    Tmp work;
    fs::copy(fs::path(QUARVEL_TEST_SOURCE) / "content", work.path / "content", fs::copy_options::recursive);
    const std::string dir = (work.path / "pkg").string();
    // Started inside the temporary folder with a relative source, so nothing is found through the
    // checkout's working directory.
    const Result r = RunTool(
        QUARVEL_PACKER, {"--out", dir, "--version", QUARVEL_PROJECT_VERSION, "--source", "content"}, work.path.string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Read(work.path / "pkg/manifest.json"), Read(fs::path(QUARVEL_TEST_CONTENT) / "manifest.json"));
}

TEST(Packer, ABrokenCatalogueEntryIsRefusedByNameAndNothingWritten) {
    Tmp work;
    fs::copy(fs::path(QUARVEL_TEST_SOURCE) / "content", work.path / "content", fs::copy_options::recursive);
    const fs::path po = work.path / "content/i18n/en.po";
    std::string text = Read(po);
    // A translation that lost its placeholder, and one that is not UTF-8.
    const struct {
        std::string from, to, named;
    } edits[] = {
        {"msgstr \"Game version: {0}\"", "msgstr \"Game version\"", "entry \"游戏版本: {0}\": placeholders {0} missing"},
        {"msgstr \"Settings\"", "msgstr \"Set\xFFtings\"", "not valid UTF-8"},
    };
    for (const auto& e : edits) {
        const size_t at = text.find(e.from);
        // Stops the test if the catalogue no longer holds the text to be edited, as the run would
        // otherwise be given an unbroken entry.
        ASSERT_NE(at, std::string::npos) << e.from;
        text.replace(at, e.from.size(), e.to);
    }
    std::ofstream(po, std::ios::binary | std::ios::trunc) << text;
    const std::string dir = (work.path / "pkg").string();
    Result r = RunTool(QUARVEL_PACKER, {"--out", dir, "--version", "1.0.0", "--source", "content"}, work.path.string());
    EXPECT_EQ(r.status, 1);
    // Both edits are looked for in the output of one run, which shows that the packer lists every
    // broken entry instead of stopping at the first.
    for (const auto& e : edits) EXPECT_NE(r.err.find(e.named), std::string::npos) << e.named << "\n" << r.err;
    EXPECT_FALSE(fs::exists(dir));

    // A ready-made catalogue over the size limit is refused too.
    fs::create_directories(work.path / "extra");
    std::string big = "{\"language\":\"English\",\"entries\":{";
    // The 30000 entries with five-digit keys take 51 bytes each, about 1.5 million together, which
    // alone is well over the limit of 1048576.
    for (int i = 0; i < 40000; ++i)
        big += (i ? ",\"" : "\"") + std::to_string(i) + "\":\"" + std::string(40, 'x') + "\"";
    std::ofstream(work.path / "extra/i18n_English.json", std::ios::binary) << big << "}}";
    // With --no-i18n the packer makes no catalogues, so the oversized file is the one that
    // supplies i18n_English.
    r = RunTool(QUARVEL_PACKER,
                {"--out", dir, "--version", "1.0.0", "--source", "content", "--no-i18n", "--extra", "extra"},
                work.path.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("asset i18n_English"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("over the limit of 1048576"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir));
}

// Reads the catalogues of the test content and does not run the packer itself.
TEST(Packer, SimplifiedMendsShowUnderTheOldKeyAndTraditionalFollowsThem) {
    // The key keeps the typo (scripts key on it); what is shown is mended, and
    // Traditional Chinese is converted from the mended text.
    const std::string simplified = Read(fs::path(QUARVEL_TEST_CONTENT) / "data/i18n_ChineseSimplified.json");
    const std::string traditional = Read(fs::path(QUARVEL_TEST_CONTENT) / "data/i18n_ChineseTraditional.json");
    EXPECT_NE(
        simplified.find("\"欢迎来到新的星空！\\n请在片星空继续开拓我们的疆域吧！\": \"欢迎来到新的星空！\\n请在这片星空"),
        std::string::npos)
        << simplified;
    EXPECT_NE(simplified.find("\"游戏版本：{0}\""), std::string::npos);
    EXPECT_NE(traditional.find("必須佔領"), std::string::npos);
    // These characters would be left if the conversion had started from the unmended text.
    EXPECT_EQ(traditional.find("必須需"), std::string::npos);
}

TEST(Packer, WhatItWritesVerifiesAndATamperedFileIsNamed) {
    Tmp out;
    const std::string dir = (out.path / "pkg").string();
    ASSERT_EQ(Pack({"--out", dir, "--version", "2.0.0"}).status, 0);
    Result v = RunTool(QUARVEL_GAME, {"content", "verify", "--content", dir});
    EXPECT_EQ(v.status, 0) << v.out << v.err;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(v.out.rfind("OK: " + dir + " version 2.0.0, ", 0), 0u) << v.out;

    // One added byte is enough to change the size. The second check also uses the --content=DIR
    // spelling, where the first passed the folder as a separate argument.
    std::ofstream(out.path / "pkg/tables/common_tbmap.bytes", std::ios::binary | std::ios::app) << "x";
    v = RunTool(QUARVEL_GAME, {"content", "verify", "--content=" + dir});
    EXPECT_EQ(v.status, 1);
    EXPECT_NE(v.out.find("asset common_tbmap (tables/common_tbmap.bytes): size is "), std::string::npos) << v.out;
    EXPECT_NE(v.err.find("1 problem"), std::string::npos) << v.err;
}

TEST(Packer, RollbackRepublishesAWholePackageByteForByteUnderANewerVersion) {
    Tmp out;
    const std::string good = (out.path / "0.2.0").string(), again = (out.path / "0.3.1").string();
    ASSERT_EQ(Pack({"--out", good, "--version", "0.2.0"}).status, 0);
    Result r = Pack({"--out", again, "--version", "0.3.1", "--from", good});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string manifest = Read(fs::path(good) / "manifest.json");
    // The seven characters are the five of 0.2.0 and its two quotes. With that one change the two
    // manifests must be equal byte for byte.
    manifest.replace(manifest.find("\"0.2.0\""), 7, "\"0.3.1\"");
    EXPECT_EQ(Read(fs::path(again) / "manifest.json"), manifest);
    EXPECT_EQ(Read(fs::path(again) / "tables/common_tblevel.bytes"),
              Read(fs::path(good) / "tables/common_tblevel.bytes"));
    EXPECT_EQ(RunTool(QUARVEL_GAME, {"content", "verify", "--content", again}).status, 0);

    // Not newer than the content it copies, or copied from a folder that is not whole: refused.
    const std::string other = (out.path / "other").string();
    r = Pack({"--out", other, "--version", "0.1.9", "--from", good});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("not newer than 0.2.0"), std::string::npos) << r.err;
    // Damages the good package, so it has to come after the checks that compare against it.
    fs::remove(fs::path(good) / "scenes/GamePlay.json");
    r = Pack({"--out", other, "--version", "0.4.0", "--from", good});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("asset GamePlay (scenes/GamePlay.json): file is missing"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(other));
    // A wrong mix of options gives 2, because it is noticed before the damaged package is opened.
    EXPECT_EQ(Pack({"--out", other, "--version", "0.4.0", "--from", good, "--no-font"}).status, 2);
}
