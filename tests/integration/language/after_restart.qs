# The next start on the same data folder keeps the chosen English.
wait-window StartMenuWindow 60
wait 0.5
expect-log "current language is 'English'"
expect-shown-text StartMenuWindow Root/m_btnStart/Text "Start"
expect-setting Setting.Language "" "English"
screenshot restarted.png
quit
