/*
 * Holds one process-wide, non-owning pointer; the latest SetAssetSource call replaces it.
 */
#include "Engine/app/AssetSource.h"

namespace Engine {
namespace {
IAssetSource* g_source = nullptr;
}
void SetAssetSource(IAssetSource* source) { g_source = source; }
IAssetSource* GetAssetSource() { return g_source; }
} // namespace Engine
