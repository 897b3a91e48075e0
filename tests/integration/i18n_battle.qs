# options: --account tester --level 9000 --seed 2 --content @fixture_package@
# languages: ChineseSimplified ChineseTraditional English
# A battle in each language: the HUD, the pause popup and the result popup
# have every text translated and inside its label.
check-texts always
wait-window BattleWindow 20
wait 3
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
wait 0.5
screenshot battle-paused.png
click BattleOptionPopup Root/Popup/m_btnClose
wait-closed BattleOptionPopup 5
wait 0.5
press-planet 0
move 0 -3.2
wait-frames 3
screenshot battle-hud.png
release 0 -3.2
wait-frames 3
tap-planet 1
wait-window BattleOverPopup 40
wait 1
screenshot battle-result.png
