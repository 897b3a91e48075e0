# options: --account tester --level 9001 --seed 2 --content @fixture_package@
# A level the player loses: the whole crew of the home planet (3 beings) flies
# into the enemy's crowded planet and dies there. The result popup offers a
# restart, which reloads the level; from the option popup the player goes home.
wait-window BattleWindow 20
wait 3
expect-text BattleWindow Root/Top/m_tmpLevelInfo "测试·孤军"
expect-planet-owner 0 player
expect-planet-owner 1 2
# Past the "all" mark (17 units out at this zoom and window) the whole population goes.
press-planet 0
move 0 -17
wait-frames 3
expect-text BattleWindow Root/m_textCrewNum "全部 3"
release 0 -17
wait-frames 3
expect-aimed-crew all
tap-planet 1
expect-aim-target 1
wait 0.8
expect-planet-owner 0 none
screenshot lose_flight.png
wait-window BattleOverPopup 30
expect-visible BattleOverPopup Root/m_goLoseContent true
expect-visible BattleOverPopup Root/m_btnRestart true
expect-visible BattleOverPopup Root/m_btnGoNext false
# The defeat's science button keeps inside the right edge; the money box holds its buy button.
expect-inside BattleOverPopup Root/Science/m_btnScience screen
expect-inside BattleOverPopup Root/TopColumn/Frame/Money/m_btnBuyMoney Root/TopColumn/Frame
# The race is down to its last being, which loses the level: the HUD says so.
expect-text BattleWindow Root/Bottom/Main/Beings/m_tmpBeingsNum "1"
expect-text BattleOverPopup Root/m_goLoseContent/Sub "你的种族只剩最后一个了"
expect-planet-owner 1 2
wait 0.5
screenshot lose_result.png
click BattleOverPopup Root/m_btnRestart
wait-closed BattleOverPopup 5
wait-closed BattleWindow 5
wait-window BattleWindow 20
wait 3
expect-planet-owner 0 player
expect-text BattleWindow Root/Bottom/Main/Planets/m_tmpPlanetsNum "1"
screenshot lose_restarted.png
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-closed BattleWindow 10
wait-window StartMenuWindow 20
quit
