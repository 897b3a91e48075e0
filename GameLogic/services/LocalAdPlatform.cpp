/*
 * Simulates an advertising service for local play. Init checks and stores the configuration, a
 * coroutine raises the initialised flag some frames later, and only then does CreateAd hand out
 * advertisements. They ask this platform for the outcome and the timing when they load and when
 * they show.
 */
#include "GameLogic/services/LocalAdPlatform.h"

#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "GameBase/LaunchOptions.h"
#include "GameLogic/services/LocalAdvertisement.h"

namespace GameLogic {

using Framework::Log;

// The match is exact, case included. An unknown text leaves out untouched, so the constructor sets
// Player itself after a failure.
bool LocalAdPlatform::ParseOutcome(const std::string& text, Outcome& out) {
    if (text.empty()) out = Outcome::Player;
    else if (text == "complete") out = Outcome::Complete;
    else if (text == "skip") out = Outcome::Skip;
    else if (text == "fail") out = Outcome::Fail;
    else if (text == "load-error") out = Outcome::LoadError;
    else return false;
    return true;
}

LocalAdPlatform::LocalAdPlatform() {
    const std::string& text = GameBase::LaunchOptions::Current().AdResult;
    if (!ParseOutcome(text, m_Outcome)) {
        Log::Warning("本地广告平台: 未知的广告结果 \"{0}\"，由玩家决定", text);
        m_Outcome = Outcome::Player;
    }
}

LocalAdPlatform::LocalAdPlatform(Outcome outcome) : m_Outcome(outcome) {}

LocalAdPlatform::~LocalAdPlatform() = default;

void LocalAdPlatform::Init(const AdConfig& config, const IAdPrivacyController* privacy) {
    // Counted before the checks, so InitCount includes repeated and refused calls.
    ++m_InitCount;
    if (m_Initialized) return;
    // Names only: the media id, key and client id stay out of the log.
    if (config.MediaId <= 0 || config.MediaKey.Empty() || config.StoreClientId.Empty()) {
        Log::Error("本地广告平台: 广告配置不完整 (媒体 id、媒体密钥或客户端 id 缺失)");
        return;
    }
    m_Config = config;
    m_Privacy = privacy;
    if (m_Config.DebugLog)
        Log::Debug("本地广告平台: 初始化 {0} 版本 {1} 渠道 {2}", m_Config.MediaName, m_Config.MediaVersion,
                   m_Config.Channel);
    FinishInit().Forget(m_Lifetime);
}

Framework::Task<> LocalAdPlatform::FinishInit() {
    co_await Framework::Async::DelayFrame(m_Timing.InitFrames);
    m_Initialized = true;
}

std::unique_ptr<IAdvertisement> LocalAdPlatform::CreateAd(const AdRequest& request) {
    // Callers get null until initialisation has finished, and also after Init has refused the
    // configuration.
    if (!m_Initialized) return nullptr;
    return std::make_unique<LocalAdvertisement>(*this, request);
}

} // namespace GameLogic
