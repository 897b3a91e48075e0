/*
 * Exercises the type registry, the multi-map of sets and the short type names of GameBase. The
 * registry tests build a CodeModule on the stack, describe types in it by name, factory shape and
 * marker, hand its address to CodeTypes::Init and then query the singleton. That singleton is
 * shared by the whole process, so the fixture destroys it before and after its tests. The last two
 * tests touch no shared state and need no fixture.
 */
#include "GameBase/CodeTypes.h"
#include "GameBase/TypeName.h"
#include "GameBase/UnOrderMultiMapSet.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using namespace GameBase;

namespace {

// The value tells registrations apart: 1 goes with Plain, 2 with the abstract type that must not
// be listed.
struct Marked : BaseAttribute {
    explicit Marked(int v) : value(v) {}
    int value;
};
// No type is registered with this marker, so a query for it has to come back empty.
struct NeverUsed : BaseAttribute {};

struct IAbility {
    virtual ~IAbility() = default;
    virtual std::string Name() const = 0;
};
struct Plain : IAbility {
    std::string Name() const override { return "plain"; }
};
struct WithArg : IAbility {
    explicit WithArg(int n) : n(n) {}
    std::string Name() const override { return "arg" + std::to_string(n); }
    int n;
};
struct Replacement : IAbility {
    std::string Name() const override { return "replacement"; }
};
// Name() stays pure here, so the type cannot be instantiated, and that keeps it out of
// GetTypes<Marked>().
struct AbstractBase : IAbility {};

class CodeTypesTest : public ::testing::Test {
protected:
    void SetUp() override { CodeTypes::DestroyInstance(); }
    void TearDown() override { CodeTypes::DestroyInstance(); }
};

} // namespace

TEST_F(CodeTypesTest, CreatesRegisteredTypesByFullNameAndFactoryShape) {
    CodeModule m("Test");
    m.Add<Plain>("Test.Plain").Creates<IAbility>();
    // The int is part of the factory shape: Create<IAbility, int> finds this type,
    // Create<IAbility> does not.
    m.Add<WithArg>("Test.WithArg").Creates<IAbility, int>();
    CodeTypes::Instance().Init({&m});
    auto& types = CodeTypes::Instance();

    ASSERT_NE(types.Create<IAbility>("Test.Plain"), nullptr);
    EXPECT_EQ(types.Create<IAbility>("Test.Plain")->Name(), "plain");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((types.Create<IAbility, int>("Test.WithArg", 7)->Name()), "arg7");
    // No such factory shape, unknown name: none, and the caller logs its own text.
    EXPECT_EQ(types.Create<IAbility>("Test.WithArg"), nullptr);
    EXPECT_EQ(types.Create<IAbility>("Test.Missing"), nullptr);
    EXPECT_EQ(types.FindType("Test.Plain")->Name(), "Plain");

    // The capture begins after the failed Create calls, so the single line counted belongs to
    // GetType.
    LogCapture log;
    EXPECT_EQ(types.GetType("Test.Missing"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(CodeTypesTest, MarkersAreRecordedForConcreteTypesOnlyAndUnknownMarkerIsNotStored) {
    CodeModule m("Test");
    m.Add<Plain>("Test.Plain").Attribute<Marked>(1);
    m.Add<AbstractBase>("Test.AbstractBase").Attribute<Marked>(2);
    CodeTypes::Instance().Init({&m});
    auto& types = CodeTypes::Instance();

    auto marked = types.GetTypes<Marked>();
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ((*marked.begin())->FullName(), "Test.Plain");
    EXPECT_EQ((*marked.begin())->GetAttribute<Marked>()->value, 1);
    EXPECT_EQ(types.GetTypes().size(), 2u); // abstract types are still known by name

    EXPECT_TRUE(types.GetTypes<NeverUsed>().empty());
    // Asking for an unused marker must not insert an empty entry as a side effect.
    EXPECT_FALSE(types.HasMarkerKey(typeid(NeverUsed)));
    EXPECT_EQ(types.MarkerEntryCount(), 1u);
}

TEST_F(CodeTypesTest, LaterModuleOverridesTypeOfSameName) {
    CodeModule first("First"), second("Second");
    first.Add<Plain>("Test.Ability").Creates<IAbility>().Attribute<Marked>(1);
    second.Add<Replacement>("Test.Ability").Creates<IAbility>();
    // List order decides: second comes later, so its Test.Ability replaces the one from first, and
    // Plain's marker goes with it.
    CodeTypes::Instance().Init({&first, &second});
    EXPECT_EQ(CodeTypes::Instance().Create<IAbility>("Test.Ability")->Name(), "replacement");
    EXPECT_TRUE(CodeTypes::Instance().GetTypes<Marked>().empty());
}

TEST(UnOrderMultiMapSet, KeysLiveOnlyWhileTheirSetIsNotEmpty) {
    UnOrderMultiMapSet<int, std::string> m;
    m.Add(1, "a");
    m.Add(1, "b");
    EXPECT_FALSE(m.Add(1, "a")); // a set: once
    m.Add(2, "c");
    EXPECT_EQ(m.Count(), 3u);
    EXPECT_TRUE(m.Contains(1, "a"));
    EXPECT_FALSE(m.Remove(1, "zz"));
    EXPECT_FALSE(m.Remove(5, "a"));
    EXPECT_TRUE(m.Remove(2, "c"));
    EXPECT_FALSE(m.ContainsKey(2));
    // Unlike std::map, reading a missing key yields an empty set and does not create the key.
    EXPECT_TRUE(m[7].empty());
    EXPECT_FALSE(m.ContainsKey(7));
    EXPECT_EQ(m.GetDictionary().size(), 1u);
}

TEST(TypeName, ShortNamesDropNamespacesOutsideTemplateArguments) {
    EXPECT_EQ(ShortTypeName<CodeTypes>(), "CodeTypes");
    using Nested = UnOrderMultiMapSet<int, CodeTypes>;
    // Only the outer GameBase:: is cut. Cutting up to the last :: in the string would wrongly eat
    // into the template arguments.
    EXPECT_EQ(ShortTypeName<Nested>(), "UnOrderMultiMapSet<int, GameBase::CodeTypes>");
}
