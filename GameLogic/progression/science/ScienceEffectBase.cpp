/*
 * Reads effect parameters through the node's config row, for the effects to use when they act.
 */
#include "GameLogic/progression/science/ScienceEffectBase.h"

#include "Framework/core/Log.h"
#include "GameLogic/progression/science/ScienceData.h"
#include "GameProto/Common/SkillTree.h"

namespace GameLogic {

bool ScienceEffectBase::Param(size_t i, float& out) const {
    const GameConfig::Common::SkillTree* row = m_Data ? m_Data->Config : nullptr;
    if (!row) return false;
    const std::vector<float>& params = row->Effect.EffectParams;
    // With one parameter, index 0 succeeds and 1 is logged; out keeps its value on failure.
    if (i >= params.size()) {
        Framework::Log::Error("science {0} ({1}) has no parameter {2}", row->ID, row->Effect.Name, i);
        return false;
    }
    out = params[i];
    return true;
}

} // namespace GameLogic
