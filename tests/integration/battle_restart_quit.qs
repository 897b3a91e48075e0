# options: --account tester --level 1004 --seed 5
# Restart from the option popup reloads the level; go home returns to the menu.
wait-window BattleWindow 20
wait 3
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnRestart
wait-closed BattleOptionPopup 5
wait-closed BattleWindow 5
wait-window BattleWindow 20
expect-text BattleWindow Root/Bottom/Main/Planets/m_tmpPlanetsNum "1"
wait 3
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-closed BattleWindow 10
wait-window StartMenuWindow 20
expect-window BattleOptionPopup closed
quit
