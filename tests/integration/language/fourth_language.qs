# A stored language the game does not ship runs the game in English and is
# replaced by English in the settings.
wait-window StartMenuWindow 60
wait 0.5
expect-log "读取游戏本地设置中的语言=Japanese"
expect-log "current language is 'English'"
expect-setting Setting.Language "" "English"
expect-shown-text StartMenuWindow Root/m_btnStart/Text "Start"
screenshot fourth-language.png
quit
