# options: --account turner
# The phone turned sideways and back over the start menu with its settings popup open
# (the browser test resizes the page and says so in the log): the game goes on, the
# layout follows the screen each time, and nothing is cut off.
wait-window StartMenuWindow 90
wait 0.5
click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
wait 0.5
expect-inside GameSettingPopup Root/Popup/m_btnClose screen
wait-log "page: sideways" 120
# Sideways the start menu cannot keep its labels readable (the page shows its hint),
# so it keeps the whole portrait layout on the short screen.
expect-inside GameSettingPopup Root/Popup/m_btnClose screen
expect-inside StartMenuWindow Root/Title screen
expect-inside StartMenuWindow Root/m_btnStart screen
click GameSettingPopup Root/Popup/m_btnClose
wait-closed GameSettingPopup 3
wait-log "page: tablet" 120
expect-inside StartMenuWindow Root/Title screen
expect-inside StartMenuWindow Root/m_tmpGameVersion screen
expect-inside StartMenuWindow Root/RightColumn/m_btnHandbook screen
wait-log "page: upright" 120
expect-inside StartMenuWindow Root/Title screen
expect-inside StartMenuWindow Root/m_btnStart screen
expect-inside StartMenuWindow Root/m_tmpGameVersion screen
click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
click GameSettingPopup Root/Popup/m_btnClose
wait-closed GameSettingPopup 3
quit
