# options: --account tester --level 9001 --seed 2 --content @fixture_package@
# A level the player loses: the whole crew of the home planet (3 beings) flies
# into the enemy's crowded planet and dies there. The result popup offers a
# restart, which reloads the level; from the option popup the player goes home.
wait-window BattleWindow 20
wait 3
expect-text BattleWindow Root/Top/m_tmpLevelInfo "测试·孤军"
expect-planet-owner 0 player
expect-planet-owner 1 2
# 4 units out of a planet of size 1 chooses the whole population.
press-planet 0
move 0 -4
wait-frames 3
expect-text BattleWindow Root/m_textCrewNum "3"
release 0 -4
wait-frames 3
tap-planet 1
wait 0.3
expect-planet-owner 0 none
screenshot lose_flight.png
wait-window BattleOverPopup 30
expect-visible BattleOverPopup Root/m_goLoseContent true
expect-visible BattleOverPopup Root/m_btnRestart true
expect-visible BattleOverPopup Root/m_btnGoNext false
# The whole race is gone: the popup says so, as the HUD's population of 0 does.
expect-text BattleWindow Root/Bottom/Main/Beings/m_tmpBeingsNum "0"
expect-text BattleOverPopup Root/m_goLoseContent/Sub "你的种族已被消灭"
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
