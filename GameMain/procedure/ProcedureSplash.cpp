/*
 * Passes straight on to the package initialisation, with no work on entry.
 */
#include "GameMain/procedure/ProcedureSplash.h"

#include "GameMain/procedure/ProcedureInitPackage.h"

namespace GameMain {

void ProcedureSplash::OnUpdate(ProcedureOwner&, float, float) { Change<ProcedureInitPackage>(); }

} // namespace GameMain
