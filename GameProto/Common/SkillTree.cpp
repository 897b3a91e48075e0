/*
 * Reads one science node, with its nested effect, from a config buffer and turns it into text.
 */
#include "GameProto/Common/SkillTree.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"
#include "GameProto/ConfigTypeUtils.h"
#include "GameProto/vector2.h"

namespace GameConfig::Common {

namespace {
// Engine vectors are stored as config vector2 values.
Engine::Vector2 ReadVector2(ConfigBuffer& buf) {
    const vector2 v = vector2::Deserializevector2(buf);
    return ConfigTypeUtils::NewVector2(v.X, v.Y);
}
} // namespace

// PostScience and PrefixScience have the same type, so only their order in SkillTree.h tells them
// apart. Effect reads its own fields straight from the same buffer, after Cost.
SkillTree::SkillTree(ConfigBuffer& buf)
    : ID(buf.ReadInt())
    , Name(buf.ReadString())
    , Des(buf.ReadString())
    , SpriteName(buf.ReadString())
    , Pos(ReadVector2(buf))
    , PostScience(buf.ReadList<int32_t>([](ConfigBuffer& b) { return b.ReadInt(); }))
    , PrefixScience(buf.ReadList<int32_t>([](ConfigBuffer& b) { return b.ReadInt(); }))
    , Cost(buf.ReadInt())
    , Effect(ScienceEffect::DeserializeScienceEffect(buf))
{}

SkillTree SkillTree::DeserializeSkillTree(ConfigBuffer& buf) { return SkillTree(buf); }

// ScienceEffect::ResolveRef is empty too, so Effect is not visited; a reference added there would
// need a call here.
void SkillTree::ResolveRef(Tables&) const {}

std::string SkillTree::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
