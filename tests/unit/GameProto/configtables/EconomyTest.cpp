// The shipped campaign's economy: a player who wins every level once, the first time,
// can buy the whole science tree from the win rewards before the final battle.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

nlohmann::json Table(const std::string& name) {
    std::ifstream in(std::string(QUARVEL_TEST_SOURCE) + "/content/tables/" + name);
    return nlohmann::json::parse(in, nullptr, false);
}

} // namespace

TEST(Economy, WinRewardsBuyTheWholeTreeBeforeTheLastLevel) {
    const nlohmann::json levels = Table("common_tblevel.json");
    const nlohmann::json tree = Table("common_tbskilltree.json");
    ASSERT_TRUE(levels.is_array() && levels.size() >= 2);
    ASSERT_TRUE(tree.is_array() && !tree.empty());
    long long cost = 0;
    for (const auto& node : tree) cost += node.at("Cost").get<long long>();
    long long paid = 0;
    for (size_t i = 0; i + 1 < levels.size(); ++i) paid += levels[i].at("WinReward").get<long long>();
    EXPECT_GE(paid, cost) << "wins before the last level pay " << paid << ", the tree costs " << cost;
    // Every level pays something for a win, and a loss pays less than a win.
    for (const auto& l : levels) {
        EXPECT_GT(l.at("WinReward").get<int>(), 0) << l.at("ID");
        EXPECT_LT(l.at("LoseReward").get<int>(), l.at("WinReward").get<int>()) << l.at("ID");
    }
}
