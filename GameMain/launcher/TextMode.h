#pragma once
// TextMode: the launcher's texts as fields, so a translation could replace them
// as a whole. Plain data.
#include <string>
#include "Framework/i18n/Localization.h"

namespace GameMain {

struct TextMode {
    std::string Label_Load_Checking = N_("检测更新设置{0}...");
    std::string Label_Load_Checked = N_("最新版本检测完成");
    std::string Label_Load_Package = N_("当前使用的版本过低，请下载安装最新版本");
    std::string Label_Load_Notice = N_(
        "检测到可选资源更新,更新包大小<color=#BA3026>{0}</color>，\n推荐完成更新提升游戏体验");
    std::string Label_Load_Force_WIFI = N_(
        "检测到有新的游戏内容需要更新，\n更新包大小<color=#BA3026>{0}</color>, \n取消更新将导致无法进入游戏，您当前已为<color=#BA3026>wifi网络</color>，请开始更新");
    std::string Label_Load_Force_NO_WIFI = N_(
        "检测到有新的游戏内容需要更新，\n更新包大小<color=#BA3026>{0}</color>, \n取消更新将导致无法进入游戏，请开始更新");
    std::string Label_Load_Load_Progress = N_("正在载入...{0}%");
    std::string Label_Net_UnReachable = N_("当前网络不可用，请检查本地网络设置后点击确认进行重试");
    std::string Label_Net_Error = N_("网络异常，请重试");
    // Spelled as in the design documents, where the game knows it by this name.
    std::string Label_RemoteUrlisNull = N_("热更地址为空");
    std::string Label_RequestVersionIng = N_("正在向服务器请求版本信息中...");
    std::string Label_App_id = N_("游戏版本: {0}");
    std::string Label_Res_id = N_("资源版本: {0}");
    // Spelled as in the design documents, where the game knows it by this name.
    std::string Label_Clear_Comfirm = N_("是否清理本地资源?(清理完成后会关闭游戏且重新下载最新资源)");
    std::string Label_Btn_Update = N_("确定");
    std::string Label_Btn_Ignore = N_("取消");
    std::string Label_Btn_Package = N_("更新");
    // The launcher's own additions: playing the content already on the device.
    std::string Label_Btn_PlayLocal = N_("进入游戏");
    std::string Label_Content_Refused = N_("服务器上的新版本内容有误，已保留本机内容。点击确认继续游戏");
    std::string Label_Content_Damaged = N_(
        "本机已下载的游戏内容已损坏，本次使用版本{0}。联网后会重新下载。点击确认继续游戏");
    std::string Label_No_Space = N_("设备存储空间不足：更新需要{0}MB，当前可用{1}MB。\n请清理空间后点击确认重试");
};

} // namespace GameMain
