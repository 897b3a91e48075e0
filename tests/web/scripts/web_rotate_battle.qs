# options: --account turner --level 1004
# The phone turned sideways and back in a battle (the browser test resizes the page and
# says so in the log): the battle goes on, its HUD and its option popup stay on the
# screen at a readable size each way up.
wait-window BattleWindow 300
wait-closed LoadingWindow 60
wait 1
expect-inside BattleWindow Root/Bottom/m_btnOption screen
expect-inside BattleWindow Root/Top/m_tmpLevelInfo screen
wait-log "page: sideways" 120
expect-battle-moves 1
expect-inside BattleWindow Root/Bottom/m_btnOption screen
expect-inside BattleWindow Root/Top/m_tmpLevelInfo screen
expect-opening-view
expect-texts-fit
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
expect-inside BattleOptionPopup Root/Popup/m_btnGoHome screen
expect-inside BattleOptionPopup Root/Popup/m_btnClose screen
wait-log "page: shot" 120
click BattleOptionPopup Root/Popup/m_btnClose
wait-closed BattleOptionPopup 3
wait-log "page: upright" 120
expect-battle-moves 1
expect-inside BattleWindow Root/Bottom/m_btnOption screen
expect-inside BattleWindow Root/Top/m_tmpLevelInfo screen
quit
