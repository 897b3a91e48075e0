# options: --account tester --level 9000 --seed 2 --content @fixture_package@ --language English
# A language switch in the middle of a battle: the HUD, the level's name and the
# open pause popup change at once; the battle plays on and its result popup
# follows the next switch.
check-texts always
wait-window BattleWindow 20
wait 3
expect-shown-text BattleWindow Root/Top/m_tmpLevelInfo "Test: Quick Win"
expect-shown-text BattleWindow Root/Bottom/Main/Planets/Label "Planets"
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
wait 0.5
language ChineseTraditional
expect-shown-text BattleWindow Root/Top/m_tmpLevelInfo "測試·速勝"
expect-shown-text BattleWindow Root/Bottom/Main/Planets/Label "星球"
expect-texts-fit
screenshot switched-paused.png
click BattleOptionPopup Root/Popup/m_btnClose
wait-closed BattleOptionPopup 5
wait 0.5
press-planet 0
move 0 -3.2
wait-frames 3
release 0 -3.2
wait-frames 3
tap-planet 1
wait-window BattleOverPopup 40
wait 1
expect-shown-text BattleOverPopup Root/m_goWinContent/Title "勝利"
language English
expect-shown-text BattleOverPopup Root/m_goWinContent/Title "Victory"
expect-shown-text BattleOverPopup Root/m_btnGoNext/Text "Next Level"
expect-texts-fit
screenshot switched-result.png
quit
