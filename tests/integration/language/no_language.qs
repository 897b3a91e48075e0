# A stored language that names no language at all runs the game in English and is
# replaced by English in the settings.
wait-window StartMenuWindow 60
wait 0.5
expect-log "'Klingon' is not a language name"
expect-log "current language is 'English'"
expect-setting Setting.Language "" "English"
expect-shown-text StartMenuWindow Root/m_btnStart/Text "Start"
quit
