// Config decoding speed: a large generated table decoded by the game's readers,
// beside a plain memcpy of the same bytes, and the time to read every shipped
// table (compiled in memory from content/tables). Throughput is reported as
// bytes_per_second over the encoded bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "GameProto/AllTables.h"
#include "GameProto/ConfigWriter.h"
#include "GameProto/TableCompiler.h"

using namespace GameConfig;

namespace {

constexpr int kRows = 100000;

// TbPlanet rows: ints, floats and five short strings each (string-heavy, like most tables).
const std::vector<uint8_t>& PlanetBytes() {
    static const std::vector<uint8_t> bytes = [] {
        ConfigWriter w;
        w.WriteSize(kRows);
        for (int i = 0; i < kRows; ++i) {
            w.WriteInt(i + 1);
            w.WriteString("planet_" + std::to_string(i));
            w.WriteString("一颗普通的岩石星球");
            w.WriteString("Planet");
            w.WriteString("Planet_Rock_" + std::to_string(i % 12));
            w.WriteFloat(1.5f);
            w.WriteFloat(i % 3 ? 1.25f : 0.f);
            w.WriteInt(30 + i % 50);
            w.WriteFloat(64.f);
            w.WriteFloat(-0.2f);
            w.WriteFloat(0.5f);
            w.WriteInt(i % 7 ? 200 : -1);
            w.WriteFloat(0.3f);
        }
        return w.Take();
    }();
    return bytes;
}

// TbSkillTree rows: nested record, a vector and three lists each.
const std::vector<uint8_t>& ScienceBytes() {
    static const std::vector<uint8_t> bytes = [] {
        ConfigWriter w;
        w.WriteSize(kRows);
        for (int i = 0; i < kRows; ++i) {
            w.WriteInt(i + 1);
            w.WriteString("sci");
            w.WriteString("繁衍冷却时间变化{0}秒");
            w.WriteString("Icon_Science");
            w.WriteFloat(static_cast<float>(i % 3));
            w.WriteFloat(static_cast<float>(i % 7));
            w.WriteSize(1);
            w.WriteInt(i + 2);
            w.WriteSize(i ? 2 : 0);
            if (i) {
                w.WriteInt(i);
                w.WriteInt(i > 1 ? i - 1 : i);
            }
            w.WriteInt(100 + i);
            w.WriteString("ExtraBreed");
            w.WriteSize(2);
            w.WriteFloat(0.5f);
            w.WriteFloat(2.f);
        }
        return w.Take();
    }();
    return bytes;
}

template <class Table>
void DecodeTable(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    // Only the decoding is timed: copying the bytes in is the loader's job, and
    // freeing the previous table is not part of reading the next one.
    std::unique_ptr<Table> table;
    std::unique_ptr<ConfigBuffer> buf;
    for (auto _ : state) {
        state.PauseTiming();
        table.reset();
        buf = std::make_unique<ConfigBuffer>(bytes);
        state.ResumeTiming();
        table = std::make_unique<Table>(*buf);
        benchmark::DoNotOptimize(table->DataList().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["rows"] = kRows;
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_DecodePlanetTable(benchmark::State& state) { DecodeTable<Common::TbPlanet>(state, PlanetBytes()); }
void BM_DecodeScienceTable(benchmark::State& state) { DecodeTable<Common::TbSkillTree>(state, ScienceBytes()); }

void BM_MemcpySameBytes(benchmark::State& state) {
    const std::vector<uint8_t>& src = PlanetBytes();
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(src.size()));
}

std::filesystem::path ContentTables() {
    if (const char* src = std::getenv("QUARVEL_SOURCE")) return std::filesystem::path(src) / "content" / "tables";
    return std::filesystem::path(__FILE__).parent_path() / ".." / "content" / "tables";
}

// Every shipped table decoded through a fresh holder, as the game does on first use.
// As above, only the decoding is timed: the holders' byte copies are made before it
// and the tables are freed outside the timing. A batch of holders per iteration, so
// pausing the clock (a system call or two) is not a noticeable part of the time.
void BM_ReadAllShippedTables(benchmark::State& state) {
    constexpr int kBatch = 64;
    static std::map<std::string, std::vector<uint8_t>> files;
    if (files.empty()) {
        const auto problems = TableCompiler::Build(ContentTables().string(), files);
        if (!problems.empty()) {
            state.SkipWithError(("content tables do not compile: " + problems[0].ToString()).c_str());
            return;
        }
    }
    int64_t total = 0;
    for (const auto& [name, bytes] : files) total += static_cast<int64_t>(bytes.size());
    using Copies = std::map<std::string, ConfigBuffer>;
    std::vector<Copies> copies(kBatch);
    std::vector<std::unique_ptr<Tables>> tables(kBatch);
    for (auto _ : state) {
        state.PauseTiming();
        for (int b = 0; b < kBatch; ++b) {
            tables[b].reset();
            copies[b].clear();
            for (const auto& [name, bytes] : files) copies[b].emplace(name, ConfigBuffer(bytes));
            tables[b] = std::make_unique<Tables>(
                [&c = copies[b]](const std::string& asset) { return std::move(c.at(asset)); });
        }
        state.ResumeTiming();
        for (int b = 0; b < kBatch; ++b) {
            Tables& t = *tables[b];
            if (files.count("item_tbitem")) benchmark::DoNotOptimize(&t.TbItem());
            benchmark::DoNotOptimize(&t.TbGlobalConst());
            benchmark::DoNotOptimize(&t.TbLevel());
            benchmark::DoNotOptimize(&t.TbRace());
            benchmark::DoNotOptimize(&t.TbPlanet());
            benchmark::DoNotOptimize(&t.TbBeing());
            benchmark::DoNotOptimize(&t.TbMap());
            benchmark::DoNotOptimize(&t.TbShip());
            benchmark::DoNotOptimize(&t.TbHandBook());
            benchmark::DoNotOptimize(&t.TbSkillTree());
            benchmark::DoNotOptimize(&t.TbSkin());
        }
    }
    state.SetBytesProcessed(state.iterations() * kBatch * total);
    state.counters["bytes"] = static_cast<double>(total);
}

} // namespace

// Wall time: what a player waits for (CPU time was up to 1.7x shorter on a loaded machine).
BENCHMARK(BM_DecodePlanetTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeScienceTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadAllShippedTables)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_MAIN();
