# options: --account tester --level 9001 --seed 2 --content @fixture_package@
# languages: ChineseSimplified ChineseTraditional English
# The defeat popup in each language: the whole crew flies into the enemy's
# crowded planet and dies there.
check-texts always
wait-window BattleWindow 20
wait 3
press-planet 0
move 0 -4
wait-frames 3
release 0 -4
wait-frames 3
tap-planet 1
wait-window BattleOverPopup 30
wait 1
expect-visible BattleOverPopup Root/m_goLoseContent true
expect-texts-fit
screenshot defeat.png
quit
