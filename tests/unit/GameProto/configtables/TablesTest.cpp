// Map and one-row tables, the lazy holder (read once, retry after a failure,
// self-resolving item table), records' text forms and ConfigSystem's loading.
#include <gtest/gtest.h>

#include <map>

#include "Engine/app/AssetSource.h"
#include "GameProto/AllTables.h"
#include "GameProto/ConfigSystem.h"
#include "GameProto/ConfigWriter.h"

using namespace GameConfig;
using Bytes = std::vector<uint8_t>;

namespace {

// One TbShip row as the table file holds it.
void WriteShip(ConfigWriter& w, int32_t id, const std::string& name) {
    // The bytes carry no field names or types, so the order and the types of these writes must
    // match what the row's reader expects. A swapped pair would be read as other values or shift
    // everything behind it.
    w.WriteInt(id);
    w.WriteString(name);
    w.WriteString("");
    w.WriteString("Ship");
    w.WriteString("Ship_" + name);
    w.WriteFloat(6.5f);
    w.WriteFloat(0.75f);
}

// The ids are written as given, in order and with duplicates, so a test can build a table that
// must be refused. Row 4 is named "s4".
Bytes Ships(std::initializer_list<int32_t> ids) {
    ConfigWriter w;
    w.WriteSize(static_cast<int32_t>(ids.size()));
    for (int32_t id : ids) WriteShip(w, id, "s" + std::to_string(id));
    return w.Take();
}

// Writes the given count but always exactly one row. A count other than 1 therefore contradicts
// the bytes, which is what the one-row test needs.
Bytes GlobalConstFile(int32_t count) {
    ConfigWriter w;
    w.WriteSize(count);
    w.WriteInt(1);
    w.WriteFloat(0.5f);
    return w.Take();
}

TEST(MapTable, KeepsFileOrderAndLooksUpByKey) {
    ConfigWriter w;
    // The keys are out of order on purpose: 30, 10, 20 must come back in that order from DataList,
    // while Get finds them by key.
    w.WriteSize(3);
    WriteShip(w, 30, "c");
    WriteShip(w, 10, "a");
    WriteShip(w, 20, "b");
    w.WriteInt(99); // bytes after the last row are ignored
    ConfigBuffer buf(w.Take());
    Common::TbShip ships(buf);
    ASSERT_EQ(ships.DataList().size(), 3u);
    EXPECT_EQ(ships.DataList()[0]->ID, 30);
    EXPECT_EQ(ships.DataList()[2]->ID, 20);
    EXPECT_EQ(ships.Get(10).Name, "a");
    EXPECT_EQ(ships[20].ShipSprite, "Ship_b");
    EXPECT_EQ(ships.DataMap().size(), 3u);
    // The two lookups differ for an absent key: GetOrDefault gives null, Get throws
    // std::out_of_range.
    EXPECT_EQ(ships.GetOrDefault(11), nullptr);
    EXPECT_THROW(ships.Get(11), std::out_of_range);
}

TEST(MapTable, EmptyNegativeDuplicateAndTruncatedFiles) {
    // The second file's count decodes to -1. A table takes a negative count as empty, unlike
    // ReadList, which throws on it.
    for (const Bytes& bytes : {Bytes{0x00}, Bytes{0xF0, 0xFF, 0xFF, 0xFF, 0xFF}}) {
        ConfigBuffer buf(bytes);
        Common::TbLevel levels(buf);
        EXPECT_TRUE(levels.DataList().empty());
        EXPECT_EQ(levels.GetOrDefault(1001), nullptr);
        EXPECT_THROW(levels.Get(1001), std::out_of_range);
    }
    ConfigBuffer dup(Ships({1, 2, 1}));
    // The braces are needed: with parentheses the statement would declare a new variable called
    // dup instead of building a table from the buffer.
    EXPECT_THROW(Common::TbShip{dup}, std::invalid_argument);

    Bytes truncated = Ships({1, 2});
    // Takes one byte off the last float of the last row, so the count and the first row are sound
    // and the failure comes at the very end.
    truncated.pop_back();
    ConfigBuffer cut(truncated);
    EXPECT_THROW(Common::TbShip{cut}, ConfigFormatError);
}

TEST(OneRowTable, NeedsExactlyOneRow) {
    ConfigBuffer good(GlobalConstFile(1));
    Const::TbGlobalConst consts(good);
    EXPECT_EQ(consts.PlayerRace(), 1);
    EXPECT_EQ(consts.MapSizeOffset(), 0.5f);
    EXPECT_EQ(consts.Data().ToString(), "{ PlayerRace:1,MapSizeOffset:0.5,}");

    for (int32_t count : {2, 0}) {
        ConfigBuffer buf(GlobalConstFile(count));
        // The message is compared as well as the type. With a count of 2, a reader that went on to
        // the rows would run out of bytes and throw the same type for another reason.
        try {
            Const::TbGlobalConst bad(buf);
            FAIL() << "count " << count << " accepted";
        } catch (const ConfigFormatError& e) { EXPECT_STREQ(e.what(), "table mode=one, but size != 1"); }
    }
}

// A loader over in-memory files that counts its calls per asset.
struct FakeFiles {
    std::map<std::string, Bytes> files;
    std::map<std::string, int> reads;
    Tables::Loader Loader() {
        // The loader keeps a pointer to this object, so the FakeFiles must outlive the Tables that
        // uses it; the tests declare it first.
        return [this](const std::string& asset) {
            // Counted before the lookup, so a read that fails is counted too.
            ++reads[asset];
            auto it = files.find(asset);
            if (it == files.end()) throw std::runtime_error(asset + " missing");
            return ConfigBuffer(it->second);
        };
    }
};

TEST(TablesHolder, ReadsOnceAndRetriesAfterAFailure) {
    FakeFiles fs;
    fs.files["common_tbship"] = Ships({1, 2, 2}); // duplicate: fails
    Tables tables(fs.Loader());
    // Two ways to fail: here the file is read but the table refuses the duplicate, and in the next
    // line the loader itself throws. The caller sees both exceptions with their own types.
    EXPECT_THROW(tables.TbShip(), std::invalid_argument);
    EXPECT_THROW(tables.TbSkin(), std::runtime_error);

    // The file is replaced after the failure. The next access must read it again, so the holder
    // may not remember a failed attempt as loaded.
    fs.files["common_tbship"] = Ships({1, 2});
    const Common::TbShip& ships = tables.TbShip();
    // The same address twice means the second access returned the stored table.
    EXPECT_EQ(&ships, &tables.TbShip());
    EXPECT_EQ(ships.DataList().size(), 2u);
    EXPECT_EQ(fs.reads["common_tbship"], 2); // the failed read, then one good one

    tables.SetTbShip(nullptr); // the slot can be emptied and is read again
    tables.TbShip();
    EXPECT_EQ(fs.reads["common_tbship"], 3);
}

// Two items for the reference checks: item 1 upgrades to item 2, which stands after it in the
// file, and item 2 upgrades to 99, which is not in the table.
Bytes Items() {
    ConfigWriter w;
    w.WriteSize(2);
    auto item = [&](int32_t id, int32_t upgrade, std::optional<int64_t> expire) {
        w.WriteInt(id);
        w.WriteString("item" + std::to_string(id));
        w.WriteString("");
        w.WriteInt(5);
        w.WriteInt(upgrade);
        // An optional field is a presence flag, followed by the value only when the flag is true.
        // Item 2 therefore has no bytes for its expiry time.
        w.WriteBool(expire.has_value());
        if (expire) w.WriteLong(*expire);
        w.WriteBool(true);
        w.WriteInt(7); // ExchangeStream
        w.WriteInt(1);
        w.WriteSize(2); // ExchangeList
        for (int i = 0; i < 2; ++i) {
            w.WriteInt(i);
            w.WriteInt(10 + i);
        }
        w.WriteInt(0); // ExchangeColumn
        w.WriteInt(0);
    };
    item(1, 2, 1700000000000);
    item(2, 99, std::nullopt);
    return w.Take();
}

TEST(TablesHolder, ItemTableResolvesAgainstItselfWithOneRead) {
    FakeFiles fs;
    fs.files["item_tbitem"] = Items();
    Tables tables(fs.Loader());
    const item::TbItem& items = tables.TbItem();
    // The upgrade references point into the item table itself. If resolving them asked the loader
    // for that table again, the count would be above one.
    EXPECT_EQ(fs.reads["item_tbitem"], 1);
    // Compares addresses: the reference must point at the row held by this very table, not at an
    // equal copy.
    EXPECT_EQ(items.Get(1).UpgradeToItemId_Ref, &items.Get(2));
    EXPECT_EQ(items.Get(2).UpgradeToItemId_Ref, nullptr); // 99 does not exist
    EXPECT_EQ(items.Get(1).ExpireTime, std::optional<int64_t>(1700000000000));
    EXPECT_FALSE(items.Get(2).ExpireTime.has_value());
    EXPECT_EQ(items.Get(2).ToString(),
              "{ Id:2,Name:item2,Desc:,Price:5,UpgradeToItemId:99,ExpireTime:null,BatchUseable:true,"
              "ExchangeStream:{ Id:7,Num:1,},ExchangeList:{ Id:0,Num:10,},{ Id:1,Num:11,},"
              "ExchangeColumn:{ Id:0,Num:0,},}");

    // The setter resolves too.
    ConfigBuffer again(Items());
    // The holder takes ownership of the new table, which replaces the old one. The next line
    // therefore fetches it again instead of using items, which refers to the table before.
    tables.SetTbItem(std::make_unique<item::TbItem>(again));
    EXPECT_EQ(tables.TbItem().Get(1).UpgradeToItemId_Ref, &tables.TbItem().Get(2));
}

TEST(Records, ReadFieldsInOrderAndRenderThemAsText) {
    ConfigWriter w;
    // One map row: id, two strings, a list with one planet (position and planet id), then the last
    // number. The text form below shows the fields in this same order.
    w.WriteSize(1);
    w.WriteInt(7);
    w.WriteString("m");
    w.WriteString("");
    w.WriteSize(1);
    w.WriteFloat(-3.5f);
    w.WriteFloat(2.f);
    w.WriteInt(4);
    w.WriteInt(0);
    ConfigBuffer buf(w.Take());
    Common::TbMap maps(buf);
    const Common::Map& m = maps.Get(7);
    EXPECT_EQ(m.PlanetInfoList.at(0).Position, Engine::Vector2(-3.5f, 2.f));
    EXPECT_EQ(m.ToString(),
              "{ ID:7,Name:m,Des:,PlanetInfoList:{ Position:{ x:-3.5,y:2,},PlanetID:4,},RandomPlanetNum:0,}");

    ConfigWriter s;
    s.WriteSize(1);
    s.WriteInt(3);
    s.WriteString("n");
    s.WriteString("{0}秒");
    s.WriteString("Icon");
    s.WriteFloat(1.f);
    s.WriteFloat(6.f);
    // An empty list and then a list of two. In the text the first leaves nothing after its colon
    // and the second is joined by commas: "PostScience:,PrefixScience:1,2".
    s.WriteSize(0);
    s.WriteSize(2);
    s.WriteInt(1);
    s.WriteInt(2);
    s.WriteInt(300);
    s.WriteString("ExtraBreed");
    s.WriteSize(2);
    s.WriteFloat(0.5f);
    s.WriteFloat(2.f);
    ConfigBuffer sb(s.Take());
    Common::TbSkillTree sciences(sb);
    EXPECT_EQ(sciences.Get(3).ToString(),
              "{ ID:3,Name:n,Des:{0}秒,SpriteName:Icon,Pos:{ x:1,y:6,},PostScience:,PrefixScience:1,2,Cost:300,"
              "Effect:{ Name:ExtraBreed,EffectParams:0.5,2,},}");
    EXPECT_NE(sciences.Get(3).GetTypeId(), sciences.Get(3).Effect.GetTypeId());
}

// An asset source over in-memory assets.
class MemoryAssets : public Engine::IAssetSource {
public:
    std::map<std::string, Bytes> assets;
    int reads = 0;
    bool ReadBytes(const std::string& name, std::vector<uint8_t>& out, std::string* error) override {
        ++reads;
        auto it = assets.find(name);
        if (it == assets.end()) {
            // The caller may pass no error string, so it is checked before writing. The asset's
            // name is in the message because the loading test looks for it in the exception.
            if (error) *error = "asset " + name + " is not in the package";
            return false;
        }
        out = it->second;
        return true;
    }
    bool Exists(const std::string& name) const override { return assets.count(name) != 0; }
};

TEST(ConfigSystemLoading, ReadsTablesThroughTheAssetSourceLazily) {
    MemoryAssets assets;
    assets.assets["common_tbship"] = Ships({4});
    assets.assets["const_tbglobalconst"] = GlobalConstFile(1);
    // The source is registered globally by pointer and is a local object here, so it must be taken
    // out again before the test returns.
    Engine::SetAssetSource(&assets);

    ConfigSystem& system = ConfigSystem::Instance();
    Tables& tables = system.Tables();
    EXPECT_EQ(assets.reads, 0); // creating the holder reads nothing
    EXPECT_EQ(tables.TbShip().Get(4).Name, "s4");
    EXPECT_EQ(system.Tables().TbGlobalConst().PlayerRace(), 1);
    system.Tables().TbShip();
    // One read for the ship table and one for the constants. The second access to the ships finds
    // them loaded and adds none.
    EXPECT_EQ(assets.reads, 2);
    try {
        tables.TbLevel();
        FAIL() << "missing asset accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("common_tblevel"), std::string::npos) << e.what();
    }

    // ConfigSystem is a singleton, so its tables are released here to keep them from reaching
    // later tests. The global source pointer is cleared while the object still exists.
    system.Release();
    Engine::SetAssetSource(nullptr);
}

} // namespace
