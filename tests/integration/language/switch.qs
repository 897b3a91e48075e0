# First start on a Simplified Chinese desktop: the start menu is in Chinese;
# choosing English in the settings popup changes the open start menu at once and
# stores the choice.
wait-window StartMenuWindow 60
wait 0.5
expect-shown-text StartMenuWindow Root/m_btnStart/Text "开始游戏"
click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
wait 0.3
click GameSettingPopup Root/Popup/LanguageOption/m_btnLangEnglish
wait-frames 2
expect-setting Setting.Language "" "English"
expect-visible GameSettingPopup Root/Popup/LanguageOption/m_btnLangEnglish/m_goSelected true
expect-visible GameSettingPopup Root/Popup/LanguageOption/m_btnLangSimplified/m_goSelected false
expect-shown-text GameSettingPopup Root/Popup/Title "Settings"
expect-shown-text StartMenuWindow Root/m_btnStart/Text "Start"
expect-texts-fit
screenshot switched.png
click GameSettingPopup Root/Popup/LanguageOption/m_btnLangTraditional
wait-frames 2
expect-shown-text StartMenuWindow Root/m_btnStart/Text "開始遊戲"
click GameSettingPopup Root/Popup/LanguageOption/m_btnLangEnglish
wait-frames 2
quit
