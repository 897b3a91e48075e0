# options: --account tester --level 1004 --window 2532x1170 --pixel-ratio 3
# A phone held sideways (844 x 390 CSS px at ratio 3): the battle keeps the readable
# scale (a canvas 1080 units high) with its HUD and popups on the screen; the start
# menu, laid out on the full portrait height, cannot, so it gets the plain scale (and
# the browser its turn-the-phone hint).
wait-window BattleWindow 60
wait-closed LoadingWindow 30
wait 1
expect-log "Layout fits the screen again"
expect-inside BattleWindow Root/Top/m_tmpLevelInfo screen
expect-inside BattleWindow Root/Bottom/m_btnOption screen
expect-opening-view
expect-map-reachable
expect-texts-fit
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
wait 0.5
expect-inside BattleOptionPopup Root/Popup/m_btnGoHome screen
expect-inside BattleOptionPopup Root/Popup/m_btnClose screen
screenshot landscape_option.png
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-closed BattleWindow 10
wait-window StartMenuWindow 30
wait-closed LoadingWindow 10
wait 0.5
expect-log "Layout does not fit a 2532x1170 screen"
expect-inside StartMenuWindow Root/Title screen
expect-inside StartMenuWindow Root/m_tmpGameVersion screen
screenshot landscape_menu.png
