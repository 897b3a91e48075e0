#pragma once
// The twelve procedures of the launch chain, in the order they usually run:
//   Launch -> Splash -> InitPackage -> (editor) Preload
//                                    -> (offline) InitResources -> Preload
//                                    -> (host, web) UpdateVersion -> UpdateManifest
//        -> (web, update while playing) Preload | CreateDownloader -> DownloadFile
//        -> DownloadOver -> LoadAssembly -> StartGame
#include "GameMain/procedure/ProcedureCreateDownloader.h"
#include "GameMain/procedure/ProcedureDownloadFile.h"
#include "GameMain/procedure/ProcedureDownloadOver.h"
#include "GameMain/procedure/ProcedureInitPackage.h"
#include "GameMain/procedure/ProcedureInitResources.h"
#include "GameMain/procedure/ProcedureLaunch.h"
#include "GameMain/procedure/ProcedureLoadAssembly.h"
#include "GameMain/procedure/ProcedurePreload.h"
#include "GameMain/procedure/ProcedureSplash.h"
#include "GameMain/procedure/ProcedureStartGame.h"
#include "GameMain/procedure/ProcedureUpdateManifest.h"
#include "GameMain/procedure/ProcedureUpdateVersion.h"
